// The traffic the simulator sends after the login: the built-in script of a busy evening on
// the 144 MHz chat, or the lines of a transcript file. Text is Windows-1252 bytes.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTime>
#include <optional>
#include <vector>

namespace velkor::sim {

struct ScriptLine {
    enum class Kind {
        Chat,  // "HHMM CALL Name> text"
        Spot,  // "HHMMZ DX de CALL: text", text being "freq DXCALL info"
        Other, // sent as it stands
    };
    Kind kind = Kind::Other;
    QByteArray call;
    QByteArray name;
    QByteArray text;
};

// One line as the chat sends it, with the time stamp taken from utc; no line end.
QByteArray RenderLine(const ScriptLine& line, QTime utc);

class TrafficScript {
public:
    static TrafficScript BuiltIn();
    // The file's lines, each sent as it stands (a trailing CR is dropped); nullopt when the
    // file cannot be read.
    static std::optional<TrafficScript> FromFile(const QString& path, bool loop);

    // The line at a position of the traffic (counted from 0), or nullopt past its end.
    std::optional<ScriptLine> LineAt(long long index) const;
    // The callsigns the script shows as chatting.
    std::vector<QByteArray> Callsigns() const;
    // The DX spots of the script, newest last.
    std::vector<ScriptLine> Spots() const;

private:
    std::vector<ScriptLine> lines_;
    bool loop_ = true;
};

} // namespace velkor::sim
