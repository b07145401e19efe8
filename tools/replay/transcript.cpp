/*
 * Turns one transcript line into a Record and raw bytes back into JSON text. ParseRecord checks
 * that the line is a JSON object with known keys, then passes each value to a helper for its type.
 * A helper refuses a value by throwing Bad, which ParseRecord catches and returns as a plain
 * reason, so a half-filled record never reaches the caller. JsonString goes the other way with the
 * same mapping of one byte to one character.
 */
#include "transcript.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <set>

namespace velkor::replay {
namespace {

// Thrown by the helpers below and caught in ParseRecord; a helper called from elsewhere would need
// its own catch.
struct Bad {
    std::string reason;
};

// Narrows each UTF-16 unit to one byte: U+00E9 becomes the byte 0xE9, while U+20AC is refused.
// Characters above U+FFFF are refused too, since both their surrogates exceed 0xFF. The key serves
// only to name the field in the reason.
std::string Bytes(const QJsonValue& value, const char* key) {
    if (!value.isString()) {
        throw Bad{std::string("\"") + key + "\" must be a string"};
    }
    const QString text = value.toString();
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        if (c.unicode() > 0xFF) {
            throw Bad{std::string("\"") + key +
                      "\" holds a character above U+00FF; each byte is one character "
                      "U+0000 to U+00FF"};
        }
        bytes += static_cast<char>(c.unicode());
    }
    return bytes;
}

bool Flag(const QJsonValue& value, const char* key) {
    if (!value.isBool()) {
        throw Bad{std::string("\"") + key + "\" must be true or false"};
    }
    return value.toBool();
}

// Fewer than nine pairs are accepted. An empty array gives an empty list, which the record keeps
// distinct from a missing key.
std::vector<WatchSlot> Slots(const QJsonValue& value) {
    if (!value.isArray() || value.toArray().size() > kWatchSlotCount) {
        throw Bad{"\"slots\" must be an array of up to nine [text, prompt] pairs"};
    }
    std::vector<WatchSlot> watchSlots;
    for (const QJsonValue pair : value.toArray()) {
        const QJsonArray items = pair.toArray();
        // toArray gives an empty array for a value of another type, so calling it before this
        // check does no harm. The size is tested before the items are indexed.
        if (!pair.isArray() || items.size() != 2 || !items[0].isString() || !items[1].isBool()) {
            throw Bad{"each of \"slots\" must be a pair [text, prompt] of a string and a boolean"};
        }
        watchSlots.push_back({Windows1252Text(Bytes(items[0], "slots")), items[1].toBool()});
    }
    return watchSlots;
}

std::array<std::string, 3> Format(const QJsonValue& value) {
    const QJsonArray items = value.toArray();
    if (!value.isArray() || items.size() != 3) {
        throw Bad{"\"format\" must be an array of three strings: line separation, font name, "
                  "font size"};
    }
    return {Bytes(items[0], "format"), Bytes(items[1], "format"), Bytes(items[2], "format")};
}

} // namespace

std::variant<Record, std::string> ParseRecord(const std::string& jsonLine) {
    QJsonParseError error{};
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromStdString(jsonLine), &error);
    if (error.error != QJsonParseError::NoError) {
        return "not JSON: " + error.errorString().toStdString() + " at character " +
               std::to_string(error.offset + 1);
    }
    if (!document.isObject() || document.object().isEmpty()) {
        return std::string("a record must be a JSON object with at least one key");
    }
    // Keep this set in step with the chain below: a key added here without its own branch would
    // fall into the last else and be stored as the chunk.
    static const std::set<QString> kKeys = {"format",   "slots",      "sound",     "callsign",
                                            "password", "tb",         "logged_in", "connect",
                                            "close",    "disconnect", "chunk",     "ms"};
    const QJsonObject object = document.object();
    try {
        Record record;
        // The object does not keep the order of the keys in the line, so a record cannot express
        // an order among its own fields.
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QString key = it.key();
            const QJsonValue value = it.value();
            if (kKeys.count(key) == 0) {
                throw Bad{"unknown key \"" + key.toStdString() + "\""};
            }
            if (key == "format") {
                record.format = Format(value);
            } else if (key == "slots") {
                record.watchSlots = Slots(value);
            } else if (key == "sound") {
                record.sound = Flag(value, "sound");
            } else if (key == "callsign") {
                record.callsign = Bytes(value, "callsign");
            } else if (key == "password") {
                record.password = Bytes(value, "password");
            } else if (key == "tb") {
                record.tb = Bytes(value, "tb");
            } else if (key == "logged_in") {
                record.loggedIn = Flag(value, "logged_in");
            } else if (key == "connect") {
                record.connect = Flag(value, "connect");
            } else if (key == "close") {
                record.close = Flag(value, "close");
            } else if (key == "disconnect") {
                record.disconnect = Flag(value, "disconnect");
            } else if (key == "ms") {
                // Zero passes, and so do fractions, as the value stays a double.
                if (!value.isDouble() || value.toDouble() < 0) {
                    throw Bad{"\"ms\" must be a number of milliseconds, not negative"};
                }
                record.ms = value.toDouble();
            } else {
                record.chunk = Bytes(value, "chunk");
            }
        }
        return record;
    } catch (const Bad& bad) {
        return bad.reason;
    }
}

// Escapes quotes, backslashes and control characters and writes the rest as UTF-8, so the result
// holds no raw line feed and fits on one line of output.
std::string JsonString(const std::string& bytes) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    out.reserve(bytes.size() + bytes.size() / 4 + 2);
    for (const char c : bytes) {
        // Where char is signed, the byte 0xE9 would be negative, pass the test for control
        // characters and index kHex out of range; the unsigned copy prevents that.
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (byte < 0x20) {
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0x0F];
            } else if (byte < 0x80) {
                out += c;
            } else { // U+0080 to U+00FF in UTF-8
                // Two UTF-8 bytes cover this whole range. For 0xE9 the top two bits give 0xC3 and
                // the low six give 0xA9, which together are U+00E9.
                out += static_cast<char>(0xC0 | (byte >> 6));
                out += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
    }
    out += '"';
    return out;
}

} // namespace velkor::replay
