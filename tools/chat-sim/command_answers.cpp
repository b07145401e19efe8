/*
 * Turns one slash command into a CommandAnswer without sending anything itself. AnswerCommand
 * splits the line into words and picks a handler by the first one; handlers read or change the
 * caller's UserProfile and return the lines for that user. A spot to be shown to others travels in
 * broadcast and a wish to leave in quit, and the caller acts on both. Free text such as names is
 * cut from the original line, since splitting loses its spacing.
 */
#include "command_answers.h"

#include <QDateTime>

namespace velkor::sim {
namespace {

QByteArray OnOff(bool value) {
    return value ? "on" : "off";
}

// The words of the command line after the "/", the first ones upper-cased for matching.
struct Words {
    QList<QByteArray> all;
    // A missing word reads as empty, so handlers need no length check and treat it like a word
    // they do not know.
    QByteArray Upper(int index) const { return index < all.size() ? all[index].toUpper() : ""; }
    // Everything from word index on, as the user typed it.
    QByteArray RestFrom(const QByteArray& line, int index) const {
        QByteArray rest = line.mid(1).trimmed();
        // Each pass drops one word and the blanks after it. For "/SET NAME Hans  Peter" and index
        // 2, "SET" and then "NAME" go, leaving "Hans  Peter" with both inner spaces. With too few
        // words the result is empty.
        for (int i = 0; i < index && !rest.isEmpty(); ++i) {
            const auto space = rest.indexOf(' ');
            rest = space < 0 ? QByteArray() : rest.mid(space + 1).trimmed();
        }
        return rest;
    }
};

// An answer for this user alone: nothing to broadcast and no quit.
CommandAnswer Lines(std::initializer_list<QByteArray> lines) {
    return {lines, {}, false};
}

CommandAnswer Help() {
    return Lines({
        "Commands of the chat (any letter case):",
        "  /CHAT 50|144|GHZ|EME|HF     change to another chat",
        "  /DX qrg callsign [info]     send a DX spot",
        "  /SET ANN|DX|DXCLX|HERE|WWC  switch a display on; /UNSET switches it off",
        "  /SET NAME n, /SET QRA loc, /SET QRG bands, /UNSET QRG",
        "  /SHOW CONFIG|DX|MSG|NODES|USER, /SHOW LOC callsign",
        "  /QUIT                       leave the chat",
    });
}

// Shared by /SET and /UNSET. The table ties each word to a bool of the profile, so a new switch
// needs just a new row. Words must match in full, which keeps DX apart from DXCLX. An unknown word
// leaves the profile as it was.
CommandAnswer SetFlag(const QByteArray& what, bool on, UserProfile& profile) {
    struct Flag {
        const char* word;
        bool UserProfile::*member;
        const char* label;
    };
    static const Flag flags[] = {
        {"ANN", &UserProfile::announcements, "Announcements"},
        {"DX", &UserProfile::dxSpots, "DX spots"},
        {"DXCLX", &UserProfile::dxCluster, "DX cluster spots"},
        {"HERE", &UserProfile::here, "Here flag"},
        {"WWC", &UserProfile::workedCountries, "Worked-with-country display"},
    };
    for (const auto& flag : flags) {
        if (what == flag.word) {
            profile.*flag.member = on;
            return Lines({QByteArray(flag.label) + " " + OnOff(on) + "."});
        }
    }
    return Lines({"Unknown setting " + what + ". Type /Help for help."});
}

CommandAnswer Set(const Words& words, const QByteArray& line, UserProfile& profile) {
    const QByteArray what = words.Upper(1);
    const QByteArray value = words.RestFrom(line, 2);
    if (what == "NAME" || what == "QRA" || what == "QRG") {
        // An empty value is refused before anything is stored; clearing the bands is the job of
        // /UNSET QRG.
        if (value.isEmpty()) {
            return Lines({"/SET " + what + " needs a value."});
        }
        if (what == "NAME") {
            profile.name = value;
            return Lines({"Your name is now " + value + "."});
        }
        if (what == "QRA") {
            // The locator is stored in upper case, while name and bands stay as typed.
            profile.locator = value.toUpper();
            return Lines({"Your locator is now " + profile.locator + "."});
        }
        profile.bands = value;
        return Lines({"Your bands are now " + value + "."});
    }
    return SetFlag(what, true, profile);
}

CommandAnswer Unset(const Words& words, UserProfile& profile) {
    const QByteArray what = words.Upper(1);
    if (what == "QRG") {
        profile.bands.clear();
        return Lines({"Your bands are cleared."});
    }
    // NAME and QRA cannot be unset: they are not in the flag table and get the unknown setting
    // answer.
    return SetFlag(what, false, profile);
}

// The chat's DX list as clusters print it, newest first, each spot some minutes before the
// one above it: "  144300.0  SM5QXT      14-Dec-2026 2035Z  JO89 tnx qso 559     <OK1ZVW>".
CommandAnswer ListSpots(const CommandContext& context) {
    // Fixed English names, so the list does not change with the machine's locale. QDate counts
    // months from 1, hence the subtraction below.
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const std::vector<ScriptLine> spots = context.script.Spots();
    CommandAnswer answer;
    if (spots.empty()) {
        answer.lines.push_back("No DX spots yet.");
        return answer;
    }
    QDateTime when(QDateTime::currentDateTimeUtc().date(), context.utc, Qt::UTC);
    for (auto spot = spots.rbegin(); spot != spots.rend(); ++spot) {
        // The spot's text: frequency, DX call, comment.
        const QList<QByteArray> words = spot->text.simplified().split(' ');
        // The 2 stands for the blanks after the first two words. In "144300.0 SM5QXT JO89 tnx" the
        // comment starts at 8 + 6 + 2 = 16. A text without a comment gives an empty one.
        const QByteArray comment =
            spot->text.simplified().mid(words.value(0).size() + words.value(1).size() + 2);
        const QDate date = when.date();
        const QByteArray stamp = QByteArray::number(date.day()).rightJustified(2, '0') + '-' +
                                 months[date.month() - 1] + '-' + QByteArray::number(date.year());
        // 20:35 becomes 2035, and 00:05 becomes 5, which the padding turns into 0005.
        const QByteArray time = QByteArray::number(when.time().hour() * 100 + when.time().minute())
                                    .rightJustified(4, '0') +
                                'Z';
        // Padding does not shorten, so a comment of more than 30 bytes stays whole and pushes the
        // sender's call to the right.
        answer.lines.push_back(words.value(0).rightJustified(10) + "  " +
                               words.value(1).leftJustified(11) + ' ' + stamp + ' ' + time + "  " +
                               comment.leftJustified(30) + " <" + spot->call + '>');
        // Date and time move together: a spot at 00:05 is followed by one at 23:58 of the day
        // before.
        when = when.addSecs(qint64{-7} * 60);
    }
    return answer;
}

CommandAnswer Show(const Words& words, const UserProfile& profile, const CommandContext& context) {
    const QByteArray what = words.Upper(1);
    if (what == "CONFIG") {
        return Lines({
            "Callsign: " + profile.callsign + "  Name: " + profile.name,
            "Locator: " + (profile.locator.isEmpty() ? "-" : profile.locator) +
                "  Bands: " + (profile.bands.isEmpty() ? "-" : profile.bands),
            "Chat: " + profile.chat + "  Ann: " + OnOff(profile.announcements) +
                "  DX: " + OnOff(profile.dxSpots) + "  DXclx: " + OnOff(profile.dxCluster) +
                "  Here: " + OnOff(profile.here) + "  WWC: " + OnOff(profile.workedCountries),
        });
    }
    if (what == "DX") {
        return ListSpots(context);
    }
    if (what == "MSG") {
        return Lines({"No messages for " + profile.callsign + "."});
    }
    if (what == "LOC") {
        const QByteArray call = words.Upper(2);
        if (call.isEmpty()) {
            return Lines({"/SHOW LOC needs a callsign."});
        }
        // The user's own locator comes before the roster's. Without one, the own callsign is
        // looked up in the roster like any other, and without a roster the answer is that none is
        // known.
        if (call == profile.callsign.toUpper() && !profile.locator.isEmpty()) {
            return Lines({call + ": " + profile.locator});
        }
        if (const auto locator = context.roster ? context.roster->LocatorOf(call) : std::nullopt) {
            return Lines({call + ": " + *locator});
        }
        return Lines({"No locator known for " + call + "."});
    }
    if (what == "NODES") {
        return Lines({"Nodes linked: chat-1 (this node), chat-2, chat-3"});
    }
    // With a roster the list is laid out by UserListLines, which is given "144" for the "144 MHz"
    // chat. Without one, the branch below puts the online users and the script's callsigns on a
    // single line.
    if (what == "USER" && context.roster != nullptr) {
        CommandAnswer answer;
        answer.lines = UserListLines(QByteArray(profile.chat).replace(" MHz", ""),
                                     context.profilesOnline, *context.roster);
        return answer;
    }
    if (what == "USER") {
        QByteArray users;
        for (const auto& call : context.usersOnline) {
            users += ' ' + call;
        }
        for (const auto& call : context.script.Callsigns()) {
            users += ' ' + call;
        }
        return Lines({"Users in the " + profile.chat + " chat:" + users});
    }
    return Lines({"Unknown /SHOW " + what + ". Type /Help for help."});
}

CommandAnswer Dx(const Words& words, const QByteArray& line, const UserProfile& profile,
                 const CommandContext& context) {
    // The three words are DX itself, the frequency and the callsign. Neither value is checked
    // further.
    if (words.all.size() < 3) {
        return Lines({"Usage: /DX qrg callsign [info]"});
    }
    // For "/DX 144300 SM5QXT tnx" the spot's text is "144300 SM5QXT tnx". The answer has no lines
    // of its own; the sender sees the spot through the broadcast.
    ScriptLine spot{ScriptLine::Kind::Spot, profile.callsign, {}, words.RestFrom(line, 1)};
    CommandAnswer answer;
    answer.broadcast = RenderLine(spot, context.utc);
    return answer;
}

} // namespace

CommandAnswer AnswerCommand(const QByteArray& line, UserProfile& profile,
                            const CommandContext& context) {
    // The first character is dropped unseen, so the caller must have checked that it is the slash.
    // A lone "/" gives one empty word and ends at the unknown command answer.
    Words words{line.mid(1).simplified().split(' ')};
    const QByteArray command = words.Upper(0);
    if (command == "HELP") {
        return Help();
    }
    if (command == "CHAT") {
        static const QList<QByteArray> chats = {"50", "144", "GHZ", "EME", "HF"};
        const QByteArray which = words.Upper(1);
        // A missing or unknown chat gets the list of choices and leaves the user where they were.
        if (!chats.contains(which)) {
            return Lines({"Chats: /CHAT 50, 144, GHZ, EME or HF."});
        }
        // The numeric chats get their unit here, "144" becoming "144 MHz"; /SHOW USER strips it
        // again for UserListLines.
        profile.chat = which == "GHZ" || which == "EME" || which == "HF" ? which : which + " MHz";
        return Lines({"You are now in the " + profile.chat + " chat."});
    }
    if (command == "DX") {
        return Dx(words, line, profile, context);
    }
    if (command == "SET") {
        return Set(words, line, profile);
    }
    if (command == "UNSET") {
        return Unset(words, profile);
    }
    if (command == "SHOW") {
        return Show(words, profile, context);
    }
    if (command == "QUIT") {
        CommandAnswer answer = Lines({"73 " + profile.callsign + ", see you again!"});
        answer.quit = true;
        return answer;
    }
    return Lines({"Unknown command " + line + ". Type /Help for help."});
}

} // namespace velkor::sim
