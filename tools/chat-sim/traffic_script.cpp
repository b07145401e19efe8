/*
 * Supplies the traffic as a numbered sequence of lines and renders each as chat text. A
 * TrafficScript is filled either from the built-in table, whose lines have a kind, callsign and
 * name, or from a file, whose lines are all of kind Other. LineAt maps a growing position onto the
 * stored lines, starting over when the script loops. Time stamps are not stored: RenderLine adds
 * them from the time it is given, so a repeated line can carry a new time.
 */
#include "traffic_script.h"

#include <QFile>
#include <algorithm>

namespace velkor::sim {
namespace {

using Kind = ScriptLine::Kind;

// The values follow the field order of ScriptLine: kind, call, name, text.
ScriptLine Chat(const char* call, const char* name, const char* text) {
    return {Kind::Chat, call, name, text};
}
ScriptLine Spot(const char* call, const char* text) {
    return {Kind::Spot, call, {}, text};
}
ScriptLine Other(const char* text) {
    return {Kind::Other, {}, {}, text};
}

// Fictional stations in the usual European formats; the names carry a few Windows-1252
// letters (\xFC is u-umlaut, \xE9 e-acute), as the chat does.
std::vector<ScriptLine> BuiltInLines() {
    // StationRoster reads the notices by their wording, so a changed ending such as " is away"
    // would no longer be recognised, and moving a login notice behind the station's first chat
    // line puts it on from the start. A \x escape takes in every hex digit after it: "J\xFCrgen"
    // works because r is not one, but a letter from a to f there would need a split literal.
    return {
        Chat("PA3XKV", "Henk", "cq 144 from JO22 pse sked, ssb or cw"),
        Chat("DL7ZQM", "J\xFCrgen", "(PA3XKV) hi Henk, try 144.310 cw, I turn to you now"),
        Spot("OK1ZVW", "144300.0 SM5QXT JO89 tnx qso 559"),
        Chat("PA3XKV", "Henk", "(DL7ZQM) ok QRV 144.310, 5 min please"),
        Other("G4XQJ (Nigel, IO91) has logged in"),
        Chat("G4XQJ", "Nigel", "gd evening all, any EME tonight on 432?"),
        Chat("F6ZKX", "Ren\xE9", "(G4XQJ) hi Nigel, I am QRV 432.042 from 2200z"),
        Spot("DL7ZQM", "144310.0 PA3XKV JO22 cw 579 both ways tnx"),
        Chat("SM5QXT", "Lars", "tnx all for the QSOs, QRT now, 73"),
        Other("SM5QXT (Lars, JO89) has logged out"),
        Chat("OZ1XQV", "Bent", "cq MS 144.370 from JO55, 15 s periods, I am 1st"),
        Chat("EA3ZQK", "Jordi", "(OZ1XQV) pse sked MS 144.370, I take 2nd"),
        Other("OZ1XQV (Bent) is away"),
        Spot("I5QXW", "50110.0 EA3ZQK JN11 es opening, 599"),
        Chat("HA5ZQJ", "Zoli", "anybody QRV 10 GHz rain scatter from JN97?"),
        Chat("YO8XQW", "Dan", "(HA5ZQJ) yes, here strong rain cells KN37, try 10368.100"),
        Other("The chat will restart at 0300z for maintenance"),
        Chat("ON4ZQX", "Marc", "cq tropo 144 north sea path is open!"),
        Spot("ON4ZQX", "144205.0 G4XQJ IO91 tropo 57 strong"),
        Chat("G4XQJ", "Nigel", "(ON4ZQX) 57 here Marc, fb tropo, qsy 144.205"),
        Chat("SP9XQZ", "Tomek", "pse QSP to OK1ZVW: QRV 1296 at 2130z"),
        Chat("OK1ZVW", "Pavel", "(SP9XQZ) tnx, I will be there, 1296.150"),
        Spot("SP9XQZ", "1296150.0 OK1ZVW JN79 559 both"),
        Other("LZ1QXK (Ivo, KN22) has logged in"),
        Chat("LZ1QXK", "Ivo", "gm from KN22, QRV MS 144 tomorrow morning"),
        Chat("DL7ZQM", "J\xFCrgen", "<b>bold?</b> & <i>markup</i> stays text, hi"),
        Chat("F6ZKX", "Ren\xE9", "EME 432 moon set 0215z here, last call"),
        Spot("F6ZKX", "432042.0 G4XQJ IO91 eme O O tnx"),
        Chat("PA3XKV", "Henk", "who can hear the PI7ZQX beacon on 144.412?"),
        Other("OZ1XQV (Bent) is back"),
        Chat("OZ1XQV", "Bent", "(PA3XKV) beacon 55 here, QSB"),
        Other("EA3ZQK (Jordi, JN11) has logged out"),
    };
}

// 7 becomes "07", which keeps the stamp at four digits.
QByteArray TwoDigits(int value) {
    return QByteArray::number(value).rightJustified(2, '0');
}

} // namespace

QByteArray RenderLine(const ScriptLine& line, QTime utc) {
    const QByteArray stamp = TwoDigits(utc.hour()) + TwoDigits(utc.minute());
    switch (line.kind) {
    case Kind::Chat:
        return stamp + ' ' + line.call + ' ' + line.name + "> " + line.text;
    case Kind::Spot:
        return stamp + "Z DX de " + line.call + ": " + line.text;
    case Kind::Other:
        break;
    }
    return line.text;
}

TrafficScript TrafficScript::BuiltIn() {
    TrafficScript script;
    script.lines_ = BuiltInLines();
    script.loop_ = true;
    return script;
}

// The bytes are kept undecoded. As no line gets the kind Chat or Spot, Callsigns and Spots are
// empty for such a script. An empty file is no failure: it gives a script without lines.
std::optional<TrafficScript> TrafficScript::FromFile(const QString& path, bool loop) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    TrafficScript script;
    script.loop_ = loop;
    // The file is opened without text translation, so CR LF arrives whole: "a\r\nb\r\n" splits
    // into "a\r", "b\r" and an empty piece, which end up as "a" and "b". Only one empty piece is
    // dropped at the end, so a blank last line in "a\n\n" stays.
    for (QByteArray line : file.readAll().split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // The text is set afterwards because Other takes a C string, which would end at a NUL byte
        // in the line.
        script.lines_.push_back(Other(""));
        script.lines_.back().text = line;
    }
    // A file that ends with a line end has no extra empty line after it.
    if (!script.lines_.empty() && script.lines_.back().text.isEmpty()) {
        script.lines_.pop_back();
    }
    return script;
}

std::optional<ScriptLine> TrafficScript::LineAt(long long index) const {
    const auto size = static_cast<long long>(lines_.size());
    if (size == 0 || index < 0 || (!loop_ && index >= size)) {
        return std::nullopt;
    }
    return lines_[static_cast<std::size_t>(index % size)];
}

// Each callsign comes once, in order of first appearance. A station that appears just as the
// sender of a spot, such as I5QXW, is not included.
std::vector<QByteArray> TrafficScript::Callsigns() const {
    std::vector<QByteArray> calls;
    for (const auto& line : lines_) {
        if (line.kind == Kind::Chat &&
            std::find(calls.begin(), calls.end(), line.call) == calls.end()) {
            calls.push_back(line.call);
        }
    }
    return calls;
}

// Copies in script order, each stored spot once even when the script loops. They carry no time
// stamp until RenderLine is used on them.
std::vector<ScriptLine> TrafficScript::Spots() const {
    std::vector<ScriptLine> spots;
    std::copy_if(lines_.begin(), lines_.end(), std::back_inserter(spots),
                 [](const ScriptLine& line) { return line.kind == Kind::Spot; });
    return spots;
}

} // namespace velkor::sim
