/*
 * Turns the text form of a sim team into SimTeamEntry values and back. Reading goes down in
 * layers: ParseSimTeam cuts the text at commas, ParseSlot cuts a slot at each '+', ParseSimMember
 * cuts a piece at its colon and ParseLevel reads the digits. A failure in a lower layer comes up
 * as a plain false, and ParseSimTeam words the error with the whole slot's text.
 */
#include "app/cli/SimTeamList.hpp"

namespace qelmo::cli {

namespace {

constexpr long long kMaxLevel = 100000;

// Digits only, 1 to kMaxLevel.
bool ParseLevel(std::string_view text, int& level) {
    // Six characters is the length of kMaxLevel, so the sum stays at or below 999999 and cannot
    // overflow. Leading zeros count towards the length: "000008" gives 8, "0000008" is refused.
    if (text.empty() || text.size() > 6) {
        return false;
    }
    long long parsed = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        parsed = parsed * 10 + (c - '0');
    }
    if (parsed < 1 || parsed > kMaxLevel) {
        return false;
    }
    level = static_cast<int>(parsed);
    return true;
}

// One slot: the character, then each piece of equipment after a '+'.
bool ParseSlot(std::string_view text, SimTeamEntry& entry) {
    const std::size_t plus = text.find('+');
    if (!ParseSimMember(text.substr(0, plus), entry.id, entry.level)) {
        return false;
    }
    std::size_t start = plus;
    while (start != std::string_view::npos) {
        const std::size_t next = text.find('+', start + 1);
        // For the last piece `next` is npos and the count wraps to a huge number, which substr
        // cuts off at the end of the text. In "CHAR_SQUIRE:8+EQ_IRON_SWORD:5" the '+' is at 13, so
        // the piece runs from 14 to the end. A trailing '+' gives an empty piece, which
        // ParseSimMember refuses.
        const std::string_view piece = text.substr(start + 1, next - start - 1);
        SimEquipmentEntry equipment;
        if (!ParseSimMember(piece, equipment.id, equipment.level)) {
            return false;
        }
        entry.equipment.push_back(std::move(equipment));
        start = next;
    }
    return true;
}

} // namespace

bool ParseSimMember(std::string_view text, std::string& id, int& level) {
    const std::size_t colon = text.find(':');
    id = std::string(text.substr(0, colon));
    level = 1;
    // ParseSlot has already cut at '+', so that test matters for callers that pass a lone member,
    // which may wear nothing. `id` and `level` are overwritten even when the answer is false.
    if (id.empty() || id == "-" || id.find('+') != std::string::npos) {
        return false;
    }
    return colon == std::string_view::npos || ParseLevel(text.substr(colon + 1), level);
}

std::optional<std::string> ParseSimTeam(std::string_view text, std::vector<SimTeamEntry>& team) {
    team.clear();
    std::size_t start = 0;
    // `<=` lets an empty text, or the nothing after a trailing comma, count as one more slot,
    // which is then refused for its empty id. For "A,-" the starts are 0 and 2; the next start, 4,
    // is past the size of 3 and ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view part = text.substr(start, comma - start);
        SimTeamEntry entry;
        if (part != "-" && !ParseSlot(part, entry)) {
            return "bad team entry '" + std::string(part) +
                   "' (ID[:LEVEL][+EQUIPMENT[:LEVEL]]... or -)";
        }
        team.push_back(std::move(entry));
        start = comma + 1;
    }
    return std::nullopt;
}

std::string SimTeamText(const std::vector<SimTeamEntry>& team) {
    std::string text;
    for (const SimTeamEntry& entry : team) {
        if (!text.empty()) {
            text += ',';
        }
        if (entry.id.empty()) {
            text += '-';
            continue;
        }
        text += entry.id + ':' + std::to_string(entry.level);
        for (const SimEquipmentEntry& piece : entry.equipment) {
            text += '+' + piece.id + ':' + std::to_string(piece.level);
        }
    }
    return text;
}

} // namespace qelmo::cli
