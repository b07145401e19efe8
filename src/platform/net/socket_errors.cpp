/*
 * Turns a socket error, Qt's or the layer's own, into a Failure with a number and a text. A Qt
 * error takes two steps: one switch groups related Qt codes under one number, the other gives that
 * number its text. Errors from our own checks enter at the second step.
 */
#include "platform/net/socket_errors.h"

namespace velkor {
namespace {

// Unknown leaves the switch for the same return as a value outside the enumeration, so the result
// is never null. Without a default label, a compiler that checks switches can report a new
// enumerator that has no text.
const char* Description(SocketErrorNumber number) {
    switch (number) {
    case SocketErrorNumber::ConnectionRefused:
        return "Connection refused";
    case SocketErrorNumber::HostNotFound:
        return "Host not found";
    case SocketErrorNumber::TimedOut:
        return "Timed out";
    case SocketErrorNumber::NetworkUnreachable:
        return "Network unreachable";
    case SocketErrorNumber::NotConnected:
        return "Not connected";
    case SocketErrorNumber::AlreadyConnected:
        return "Already connected";
    case SocketErrorNumber::InvalidPort:
        return "Invalid port";
    case SocketErrorNumber::RemoteClosed:
        return "Connection closed by the remote computer";
    case SocketErrorNumber::AccessDenied:
        return "Access denied";
    case SocketErrorNumber::OutOfResources:
        return "Out of resources";
    case SocketErrorNumber::AddressNotAvailable:
        return "Address not available";
    case SocketErrorNumber::NotSupported:
        return "Operation not supported";
    case SocketErrorNumber::ProxyFailure:
        return "Proxy failure";
    case SocketErrorNumber::Unknown:
        break;
    }
    return "Unknown socket error";
}

// NotConnected, AlreadyConnected and InvalidPort do not come from here.
SocketErrorNumber NumberFor(QAbstractSocket::SocketError error) {
    using E = QAbstractSocket::SocketError;
    switch (error) {
    case E::ConnectionRefusedError:
    case E::ProxyConnectionRefusedError:
        return SocketErrorNumber::ConnectionRefused;
    case E::HostNotFoundError:
    case E::ProxyNotFoundError:
        return SocketErrorNumber::HostNotFound;
    case E::SocketTimeoutError:
    case E::ProxyConnectionTimeoutError:
        return SocketErrorNumber::TimedOut;
    case E::NetworkError:
        return SocketErrorNumber::NetworkUnreachable;
    case E::RemoteHostClosedError:
        return SocketErrorNumber::RemoteClosed;
    case E::SocketAccessError:
        return SocketErrorNumber::AccessDenied;
    case E::SocketResourceError:
        return SocketErrorNumber::OutOfResources;
    case E::AddressInUseError:
    case E::SocketAddressNotAvailableError:
        return SocketErrorNumber::AddressNotAvailable;
    case E::UnsupportedSocketOperationError:
    case E::OperationError:
    case E::UnfinishedSocketOperationError:
    case E::TemporaryError:
        return SocketErrorNumber::NotSupported;
    // Only the proxy errors without a direct counterpart: ProxyConnectionTimeoutError gives 103
    // above, ProxyProtocolError 113.
    case E::ProxyAuthenticationRequiredError:
    case E::ProxyConnectionClosedError:
    case E::ProxyProtocolError:
        return SocketErrorNumber::ProxyFailure;
    // Also takes Qt codes not listed, such as SslHandshakeFailedError, as 199.
    default:
        return SocketErrorNumber::Unknown;
    }
}

} // namespace

Failure SocketFailure(SocketErrorNumber number) {
    // The descriptions are plain ASCII, whose bytes are the same in Windows-1252, so they need no
    // conversion.
    return Failure{static_cast<long>(number), Windows1252Text(Description(number))};
}

Failure SocketFailure(QAbstractSocket::SocketError error) {
    // NumberFor's return type selects the other overload, so this does not call itself.
    return SocketFailure(NumberFor(error));
}

} // namespace velkor
