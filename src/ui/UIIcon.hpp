// The icons the screens show, as UTF-8 glyphs of the icon font (Debian's fonts-fork-awesome,
// found through fontconfig). A text control shows them like letters, so an icon can stand
// alone or lead a label ("\uf0d6 1,200"); the renderer takes each glyph its text font lacks
// from the icon font.
#pragma once

namespace qelmo::UIIcon {

inline constexpr const char* Gold = "\uf0d6";    // money
inline constexpr const char* Gem = "\uf219";     // diamond
inline constexpr const char* Stamina = "\uf0e7"; // bolt
inline constexpr const char* Star = "\uf005";
inline constexpr const char* StarEmpty = "\uf006";
inline constexpr const char* Lock = "\uf023";
inline constexpr const char* Back = "\uf060";     // arrow-left
inline constexpr const char* Settings = "\uf013"; // cog
inline constexpr const char* Player = "\uf007";   // user
inline constexpr const char* Helpers = "\uf0c0";  // users
inline constexpr const char* Clock = "\uf017";
inline constexpr const char* Ok = "\uf00c";    // check
inline constexpr const char* Close = "\uf00d"; // times
inline constexpr const char* Play = "\uf04b";
inline constexpr const char* Pause = "\uf04c";
inline constexpr const char* FastForward = "\uf050";
inline constexpr const char* Hp = "\uf004";      // heart
inline constexpr const char* Defence = "\uf132"; // shield
inline constexpr const char* Attack = "\uf06d";  // fire
inline constexpr const char* Reward = "\uf06b";  // gift
inline constexpr const char* Trophy = "\uf091";
inline constexpr const char* LevelUp = "\uf148";
inline constexpr const char* Map = "\uf279";
inline constexpr const char* PointDown = "\uf0a7"; // hand-o-down: a tutorial pointer
inline constexpr const char* PointLeft = "\uf0a5"; // hand-o-left
inline constexpr const char* PointUp = "\uf0a6";   // hand-o-up

} // namespace qelmo::UIIcon
