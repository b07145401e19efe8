// The socket layer's own error numbers and descriptions, one table, the same on every run and
// every platform. The connection shows them as "Error N (description)".
#pragma once

#include "core/interfaces/failure.h"

#include <QAbstractSocket>

namespace velkor {

// Number  Description                     Raised for
//  101    Connection refused              nobody listens on the port (Qt: ConnectionRefused,
//                                         ProxyConnectionRefused)
//  102    Host not found                  the host name does not resolve, or is empty
//                                         (HostNotFound, ProxyNotFound)
//  103    Timed out                       (SocketTimeout, ProxyConnectionTimeout)
//  104    Network unreachable             no route to the network or the host (NetworkError)
//  105    Not connected                   a send while no connection is open (our own check)
//  106    Already connected               a connect while connecting or connected (our own)
//  107    Invalid port                    a port outside 0 to 65535 (our own check)
//  108    Connection closed by the        a transfer on a connection the server has closed
//         remote computer                 (RemoteHostClosed; a plain remote close is the
//                                         socket's Close event, not an error)
//  109    Access denied                   (SocketAccess)
//  110    Out of resources                (SocketResource)
//  111    Address not available           (AddressInUse, SocketAddressNotAvailable)
//  112    Operation not supported         (UnsupportedSocketOperation, OperationError,
//                                         UnfinishedSocketOperation, TemporaryError)
//  113    Proxy failure                   (the other proxy errors)
//  199    Unknown socket error            anything else
enum class SocketErrorNumber : int {
    ConnectionRefused = 101,
    HostNotFound = 102,
    TimedOut = 103,
    NetworkUnreachable = 104,
    NotConnected = 105,
    AlreadyConnected = 106,
    InvalidPort = 107,
    RemoteClosed = 108,
    AccessDenied = 109,
    OutOfResources = 110,
    AddressNotAvailable = 111,
    NotSupported = 112,
    ProxyFailure = 113,
    Unknown = 199,
};

Failure SocketFailure(SocketErrorNumber number);
Failure SocketFailure(QAbstractSocket::SocketError error);

} // namespace velkor
