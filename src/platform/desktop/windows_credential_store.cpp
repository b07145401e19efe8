/*
 * Keeps the password as one generic credential, converting it to UTF-8 for writing and back to
 * Windows-1252 for reading. Both methods find the entry by targetName_, which the constructor
 * builds once.
 */
#include "platform/desktop/windows_credential_store.h"

#include "core/text/windows1252.h"

#include <utility>
// windows.h first: wincred.h uses its types without including it.
// clang-format off
#include <windows.h>
#include <wincred.h>
// clang-format on

namespace velkor {
namespace {

// The first call only measures: "é" is two bytes in and one wide character out. Empty input
// returns early because MultiByteToWideChar fails on a length of 0.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
    return wide;
}

} // namespace

// targetName_ is built from serviceName_, as the parameter is already moved from; serviceName_
// must therefore stay declared first.
WindowsCredentialStore::WindowsCredentialStore(std::string serviceName)
    : serviceName_(std::move(serviceName)), targetName_(Wide(serviceName_ + "/chat-password")) {}

StoredPassword WindowsCredentialStore::ReadPassword() {
    PCREDENTIALW credential = nullptr;
    if (CredReadW(targetName_.c_str(), CRED_TYPE_GENERIC, 0, &credential) == FALSE) {
        return {GetLastError() == ERROR_NOT_FOUND, std::nullopt};
    }
    std::string utf8(reinterpret_cast<const char*>(credential->CredentialBlob),
                     credential->CredentialBlobSize);
    // The wipe has to precede CredFree, which gives the memory back.
    SecureZeroMemory(credential->CredentialBlob, credential->CredentialBlobSize);
    CredFree(credential);
    std::string password = Utf8ToWindows1252(utf8);
    SecureZeroMemory(utf8.data(), utf8.size());
    return {true, std::move(password)};
}

bool WindowsCredentialStore::WritePassword(const std::string& password) {
    std::string utf8 = Windows1252ToUtf8(password);
    // The limit counts UTF-8 bytes: "€" is one byte in password but three here.
    if (utf8.size() > CRED_MAX_CREDENTIAL_BLOB_SIZE) {
        return false;
    }
    std::wstring userName = Wide(serviceName_);
    CREDENTIALW credential{};
    credential.Type = CRED_TYPE_GENERIC;
    credential.TargetName = targetName_.data();
    credential.CredentialBlobSize = static_cast<DWORD>(utf8.size());
    credential.CredentialBlob = reinterpret_cast<LPBYTE>(utf8.data());
    credential.Persist = CRED_PERSIST_LOCAL_MACHINE;
    credential.UserName = userName.data();
    const bool written = CredWriteW(&credential, 0) != FALSE;
    // CredentialBlob points into utf8, so the wipe waits until CredWriteW has returned.
    SecureZeroMemory(utf8.data(), utf8.size());
    return written;
}

} // namespace velkor
