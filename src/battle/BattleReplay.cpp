/*
 * Writes a fight's replay as lines of text and reads such text back under strict checks. Parse
 * cuts the text into lines and hands each to one Reader, which splits it into words, picks a
 * branch by the first word and fills a BattleReplay; Finish then checks that the required lines
 * came. The helpers refuse bad input by throwing Refusal, which Parse catches and returns as a
 * message.
 */
#include "battle/BattleReplay.hpp"

#include "battle/scene/BattleScene.hpp"

#include <algorithm>
#include <charconv>
#include <set>

namespace qelmo {

namespace {

constexpr std::string_view kMagic = "qelmo-replay";
constexpr std::size_t kMaxLineBytes = 1024;
constexpr std::size_t kMaxIdBytes = 64;
constexpr int kMaxLevel = 10000;
constexpr int kMaxSkillIndex = 63;
constexpr int kMaxEquipment = 16;

// A reason the text is not a replay.
struct Refusal {
    std::string reason;
};

// Runs of spaces yield no empty words: "seed  7" gives "seed" and "7". The words are views into
// `line`, so they last only as long as its text.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        // After the last space find gives npos; min turns it into the line's end, which also ends
        // the loop.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        if (end > at) {
            words.push_back(line.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// Space and ':' must stay out of this set, because they separate the words of a line and the parts
// of an equipment entry.
bool IsIdCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

std::string Id(std::string_view word, std::string_view what) {
    if (word.empty() || word.size() > kMaxIdBytes) {
        throw Refusal{std::string(what) + " must be 1 to 64 characters"};
    }
    for (const char c : word) {
        if (!IsIdCharacter(c)) {
            throw Refusal{std::string(what) + " '" + std::string(word) +
                          "' may only hold letters, digits, '_', '-' and '.'"};
        }
    }
    return std::string(word);
}

template <typename Number>
Number NumberIn(std::string_view word, Number low, Number high, std::string_view what) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" is refused although from_chars reads 12 from it. An
    // overflowing number comes back as an error and is refused too.
    if (error != std::errc() || end != word.data() + word.size() || value < low || value > high) {
        throw Refusal{std::string(what) + " '" + std::string(word) +
                      "' is not a whole number from " + std::to_string(low) + " to " +
                      std::to_string(high)};
    }
    return value;
}

// Checks the form alone: "P0" and "F12" pass, "P" and "P123" do not. Whether the fight has such a
// unit is not looked at here.
bool IsUnitName(std::string_view word) {
    if (word == "-" || word == "PH") {
        return true;
    }
    if (word.size() < 2 || word.size() > 3 || (word[0] != 'P' && word[0] != 'F')) {
        return false;
    }
    for (const char c : word.substr(1)) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The limits count the leading word, but the message counts only the values after it: a member
// line's limits of 4 and 20 read as "takes 3 to 19 values".
void ExpectWords(const std::vector<std::string_view>& words, std::size_t least, std::size_t most) {
    if (words.size() < least || words.size() > most) {
        throw Refusal{"'" + std::string(words.front()) + "' takes " +
                      (least == most
                           ? std::to_string(least - 1)
                           : std::to_string(least - 1) + " to " + std::to_string(most - 1)) +
                      " values"};
    }
}

BattleReplay::Equipment EquipmentOf(std::string_view word) {
    const std::size_t first = word.find(':');
    // With no first colon, `second` becomes npos as well, so the one test below covers both. For
    // "ring:3:hand" the colons are at 4 and 6, and the level is the one character from 5.
    const std::size_t second = first == std::string_view::npos ? first : word.find(':', first + 1);
    if (second == std::string_view::npos) {
        throw Refusal{"equipment '" + std::string(word) + "' is not ID:LEVEL:POSITION"};
    }
    BattleReplay::Equipment piece;
    piece.id = Id(word.substr(0, first), "an equipment id");
    piece.level =
        NumberIn(word.substr(first + 1, second - first - 1), 1, kMaxLevel, "an equipment level");
    // A third colon would land in this part, where Id refuses it.
    piece.position = Id(word.substr(second + 1), "an equip position");
    return piece;
}

// Gathers one replay line by line. A refusal can leave it half filled, so a Reader that has thrown
// is not to be used further; Parse drops it.
class Reader {
public:
    void Line(std::string_view line) {
        const std::vector<std::string_view> words = Words(line);
        // Blank lines are skipped anywhere, even ahead of the version line.
        if (words.empty()) {
            return;
        }
        const std::string_view kind = words.front();
        // Until the version is read, whatever comes first is taken as the version line, so no
        // other line can precede it.
        if (!versionRead_) {
            Version(words);
        } else if (kind == "content") {
            ExpectWords(words, 3, 3);
            Once("content");
            replay_.contentId = Id(words[1], "the content id");
            replay_.contentHash = Hash(words[2]);
        } else if (kind == "stage") {
            ExpectWords(words, 2, 2);
            Once("stage");
            replay_.stage = Id(words[1], "the stage id");
        } else if (kind == "seed") {
            ExpectWords(words, 2, 2);
            Once("seed");
            replay_.seed = NumberIn<std::uint64_t>(words[1], 0, UINT64_MAX, "the seed");
        } else if (kind == "member") {
            Member(words);
        } else if (kind == "helper") {
            ExpectWords(words, 3, 3);
            Once("helper");
            replay_.helper = {Id(words[1], "the helper's character"),
                              NumberIn(words[2], 1, kMaxLevel, "the helper's level")};
        } else if (kind == "action" || kind == "revive") {
            Input(words);
        } else {
            throw Refusal{"unknown line '" + std::string(kind) + "'"};
        }
    }

    BattleReplay Finish() {
        if (!versionRead_) {
            throw Refusal{"the file is empty"};
        }
        // The helper is optional and so not listed; members are checked through the team below.
        for (const char* line : {"content", "stage", "seed"}) {
            if (!seen_.contains(line)) {
                throw Refusal{std::string("the '") + line + "' line is missing"};
            }
        }
        if (replay_.team.empty()) {
            throw Refusal{"no 'member' line: the team is empty"};
        }
        // Moves the replay out, so Finish is good for one call.
        return std::move(replay_);
    }

private:
    void Version(const std::vector<std::string_view>& words) {
        if (words.front() != kMagic || words.size() != 2) {
            throw Refusal{"not a replay: it does not begin with 'qelmo-replay VERSION'"};
        }
        const int version = NumberIn(words[1], 1, 1000000, "the format version");
        // Lower format numbers are accepted and read by the same rules.
        if (version > BattleReplay::kVersion) {
            throw Refusal{"made by a newer game (format " + std::to_string(version) +
                          "; this one reads format " + std::to_string(BattleReplay::kVersion) +
                          ")"};
        }
        versionRead_ = true;
    }

    void Once(const char* line) {
        // insert reports false when the name is already in the set, which marks the repeat.
        if (!seen_.insert(line).second) {
            throw Refusal{std::string("a second '") + line + "' line"};
        }
    }

    static std::string Hash(std::string_view word) {
        if (word.size() != 16 ||
            word.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
            throw Refusal{"the content hash must be 16 lowercase hexadecimal digits"};
        }
        return std::string(word);
    }

    void Member(const std::vector<std::string_view>& words) {
        ExpectWords(words, 4, 4 + kMaxEquipment);
        BattleReplay::Member member;
        member.slot = NumberIn(words[1], 0, kBattleSlotCount - 1, "the slot");
        // Distinct slots within the range also keep the team to at most kBattleSlotCount members,
        // in the order of the file.
        if (!slots_.insert(member.slot).second) {
            throw Refusal{"slot " + std::to_string(member.slot) + " is given twice"};
        }
        member.id = Id(words[2], "the character id");
        member.level = NumberIn(words[3], 1, kMaxLevel, "the level");
        for (std::size_t i = 4; i < words.size(); ++i) {
            member.equipment.push_back(EquipmentOf(words[i]));
        }
        replay_.team.push_back(std::move(member));
    }

    void Input(const std::vector<std::string_view>& words) {
        BattleReplay::Input input;
        input.revive = words.front() == "revive";
        // "revive 12" has two words, "action 3 -100 F1" has four.
        ExpectWords(words, input.revive ? 2 : 4, input.revive ? 2 : 4);
        input.turn = NumberIn(words[1], 1, BattleReplay::kMaxTurn, "the turn");
        // Equal turns are allowed, since one turn may hold several choices: 3, 3, 5 passes, while
        // 5 followed by 4 is refused.
        if (input.turn < lastTurn_) {
            throw Refusal{"turn " + std::to_string(input.turn) + " comes after turn " +
                          std::to_string(lastTurn_)};
        }
        lastTurn_ = input.turn;
        if (!input.revive) {
            // The normal attack's -100 lies outside the skill range, so it is matched as text
            // before the range check.
            input.action =
                words[2] == "-100" ? -100 : NumberIn(words[2], 0, kMaxSkillIndex, "the action");
            if (!IsUnitName(words[3])) {
                throw Refusal{"the target '" + std::string(words[3]) +
                              "' is not a unit (P0, PH, F1, ...) or -"};
            }
            input.target = std::string(words[3]);
        }
        // Caps actions and revives together over the whole replay, not turn by turn.
        if (replay_.inputs.size() >= 2 * static_cast<std::size_t>(BattleReplay::kMaxTurn)) {
            throw Refusal{"more choices than a fight has turns"};
        }
        replay_.inputs.push_back(std::move(input));
    }

    BattleReplay replay_;
    bool versionRead_ = false;
    std::set<std::string> seen_;
    std::set<int> slots_;
    int lastTurn_ = 0;
};

} // namespace

// The version has to come first, and the inputs must already be in turn order for Parse to accept
// the result. Ids are written as they are, so they have to meet the rules of Id to be read back.
std::string BattleReplay::ToText() const {
    std::string text = std::string(kMagic) + " " + std::to_string(kVersion) + "\n";
    text += "content " + contentId + " " + contentHash + "\n";
    text += "stage " + stage + "\n";
    text += "seed " + std::to_string(seed) + "\n";
    for (const Member& member : team) {
        text += "member " + std::to_string(member.slot) + " " + member.id + " " +
                std::to_string(member.level);
        for (const Equipment& piece : member.equipment) {
            text += " " + piece.id + ":" + std::to_string(piece.level) + ":" + piece.position;
        }
        text += "\n";
    }
    if (helper) {
        text += "helper " + helper->id + " " + std::to_string(helper->level) + "\n";
    }
    for (const Input& input : inputs) {
        text += input.revive ? "revive " + std::to_string(input.turn) + "\n"
                             : "action " + std::to_string(input.turn) + " " +
                                   std::to_string(input.action) + " " + input.target + "\n";
    }
    return text;
}

std::variant<BattleReplay, std::string> BattleReplay::Parse(std::string_view text) {
    // Tested before any parsing, so an oversized text costs no work.
    if (text.size() > kMaxBytes) {
        return "the file is larger than " + std::to_string(kMaxBytes / 1024) + " KiB";
    }
    Reader reader;
    int number = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line without a newline ends at the end of the text and is read like the others.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank lines count too, so the number in a message matches the line in the file.
        ++number;
        // Takes off the one '\r' of a Windows line ending; another one left in the line is refused
        // below.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        try {
            if (line.size() > kMaxLineBytes) {
                throw Refusal{"the line is longer than 1024 characters"};
            }
            // The length 3 is needed because the list starts with a zero byte: without it the view
            // would end there and match nothing.
            if (line.find_first_of(std::string_view("\0\t\r", 3)) != std::string_view::npos) {
                throw Refusal{"the line holds a character a replay never has"};
            }
            reader.Line(line);
        } catch (const Refusal& refusal) {
            return "line " + std::to_string(number) + ": " + refusal.reason;
        }
    }
    try {
        return reader.Finish();
    } catch (const Refusal& refusal) {
        // These reasons concern the text as a whole, so they carry no line number.
        return refusal.reason;
    }
}

} // namespace qelmo
