// The chat connection as the user sees it: the connect, disconnect and send actions, the
// socket's event handlers, and every text of the status line.
#pragma once

#include "connection/connection_view.h"
#include "connection/socket.h"
#include "core/chunk_handler.h"
#include "core/event_loop.h"
#include "core/login_channel.h"
#include "core/message_box.h"
#include "core/program_state.h"
#include "core/prompt_answerer.h"
#include "display/chat_page.h"
#include "settings/settings_store.h"

#include <string>

namespace velkor {

inline constexpr int kConnectWaitMilliseconds = 1000;

// The handlers keep no connection state of their own: each makes its request of the socket,
// and whatever the socket refuses shows up in the status line. The Connection registers
// itself as the socket's events on construction and unregisters when destroyed, so the
// socket must outlive it.
class Connection final : public SocketEvents, public LoginChannel {
public:
    Connection(Socket& socket, ConnectionView& view, ChatClearer& chat, SettingsStore& settings,
               ProgramState& state, MessageBox& messages, Sleeper& sleeper);
    ~Connection() override;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Received data goes to the chunk handler; without one it waits in the socket.
    void SetChunkHandler(ChunkHandler* handler) { chunkHandler_ = handler; }
    // Told of every new connection, after the Connect event's own steps.
    void SetPromptAnswerer(PromptAnswerer* answerer) { promptAnswerer_ = answerer; }

    void ConnectClick();    // BConectar
    void DisconnectClick(); // BDDesconectar

    // LoginChannel: the login boxes and tb are the view's; the two sends are ours.
    std::string Callsign() const override { return view_.Callsign(); }
    std::string Password() const override { return view_.Password(); }
    void SetInputText(const std::string& text) override { view_.SetInputText(text); }
    void FocusInput() override { view_.FocusInput(); }
    bool SendLine(const std::string& text) override;
    void SendInputLine() override; // BEnviar

    // SocketEvents of Winsock1.
    void OnConnect() override;
    void OnClose() override;
    void OnDataArrival() override;
    void OnError(int number, const std::string& description) override;
    void OnSendProgress() override;
    void OnSendComplete() override;

private:
    void ShowFailure(const Failure& failure);

    Socket& socket_;
    ConnectionView& view_;
    ChatClearer& chat_;
    SettingsStore& settings_;
    ProgramState& state_;
    MessageBox& messages_;
    Sleeper& sleeper_;
    ChunkHandler* chunkHandler_ = nullptr;
    PromptAnswerer* promptAnswerer_ = nullptr;
};

} // namespace velkor
