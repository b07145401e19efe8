#include "platform/desktop/keychain_credential_store.h"

#include "platform/qt/qt_text.h"

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <qt6keychain/keychain.h>
#include <utility>

namespace velkor {
namespace {

// Runs a job and waits for it, at most timeout; nullopt when the wait gave up. The job deletes
// itself when it finishes, even after the wait gave up on it; onFinished runs only while the
// wait lasts (the connection dies with the local loop), so it may touch the caller's locals.
std::optional<QKeychain::Error> RunJob(QKeychain::Job& job, std::chrono::milliseconds timeout,
                                       const std::function<void(QKeychain::Job&)>& onFinished) {
    std::optional<QKeychain::Error> result;
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop,
                     [&result, &loop, &onFinished](QKeychain::Job* finished) {
                         result = finished->error();
                         onFinished(*finished);
                         loop.quit();
                     });
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job.setAutoDelete(true);
    job.start();
    if (!result) {
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    return result;
}

} // namespace

KeychainCredentialStore::KeychainCredentialStore(std::string serviceName,
                                                 std::chrono::milliseconds timeout)
    : serviceName_(std::move(serviceName)), timeout_(timeout) {}

StoredPassword KeychainCredentialStore::ReadPassword() {
    auto* job = new QKeychain::ReadPasswordJob(QString::fromStdString(serviceName_));
    job->setInsecureFallback(false);
    job->setKey(QString::fromLatin1(kPasswordKey));
    std::optional<std::string> text;
    const std::optional<QKeychain::Error> error =
        RunJob(*job, timeout_, [&text](QKeychain::Job& j) {
            if (j.error() == QKeychain::NoError) {
                text = ToWindows1252(static_cast<QKeychain::ReadPasswordJob&>(j).textData());
            }
        });
    if (!error) {
        return {false, std::nullopt};
    }
    if (*error == QKeychain::EntryNotFound) {
        return {true, std::nullopt};
    }
    if (*error != QKeychain::NoError) {
        return {false, std::nullopt};
    }
    return {true, std::move(text)};
}

bool KeychainCredentialStore::WritePassword(const std::string& password) {
    auto* job = new QKeychain::WritePasswordJob(QString::fromStdString(serviceName_));
    job->setInsecureFallback(false);
    job->setKey(QString::fromLatin1(kPasswordKey));
    job->setTextData(ToQString(password));
    const std::optional<QKeychain::Error> error = RunJob(*job, timeout_, [](QKeychain::Job&) {});
    return error && *error == QKeychain::NoError;
}

std::string KeychainCredentialStore::Name() const {
#if defined(Q_OS_WIN)
    return "the Windows Credential Manager";
#elif defined(Q_OS_MACOS)
    return "the macOS Keychain";
#else
    return "the desktop's credential store (Secret Service)";
#endif
}

} // namespace velkor
