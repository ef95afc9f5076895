/*
 * Fixes the spelling of the clip names in one place, so code that makes a clip and code that asks
 * for it can agree on the same text. The constants are views of string literals, which live as
 * long as the program, and being inline they are one object across the source files that include
 * them.
 */
#pragma once

#include <string_view>

/// The names the sound bank knows its clips by; each clip carries its name.
namespace content::sounds {

inline constexpr std::string_view kBallLaunch = "ball_launch";
// A lookup by name compares the text, not the identifier, and the word order can differ:
// kPlayerImpact holds impact_player.
inline constexpr std::string_view kPlayerImpact = "impact_player";
inline constexpr std::string_view kRivalImpact = "impact_rival";
inline constexpr std::string_view kBombBurst = "bomb_burst";
inline constexpr std::string_view kMultiplierX2 = "buff_x2";
inline constexpr std::string_view kMultiplierX3 = "buff_x3";
inline constexpr std::string_view kMultiplierX5 = "buff_x5";
inline constexpr std::string_view kSpring = "spring";
inline constexpr std::string_view kBlockPop = "block_pop";
inline constexpr std::string_view kGoldPayout = "gold_payout";
inline constexpr std::string_view kButtonClick = "button_click";
inline constexpr std::string_view kCardPop = "card_pop";
inline constexpr std::string_view kPurchase = "purchase";
inline constexpr std::string_view kCountdownTick = "countdown_tick";
inline constexpr std::string_view kWin = "win";
inline constexpr std::string_view kLose = "lose";
inline constexpr std::string_view kRankUp = "rank_up";
inline constexpr std::string_view kExperienceTick = "experience_tick";
inline constexpr std::string_view kLobbyMusic = "music_lobby";
inline constexpr std::string_view kMatchMusic = "music_match";

}  // namespace content::sounds
