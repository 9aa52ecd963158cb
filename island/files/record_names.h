#pragma once
// The names the screens give the values stored in a caller's record.
#include <array>
#include <string_view>

#include "island/files/player_record.h"

namespace island {

// Pocket items by bit (Pockets).
inline constexpr std::array<std::string_view, kPocketItems> kPocketNames = {
    "Bubbles the Goldfish",    "Bubbles' Blessing",  "The Hand Mirror",
    "The Barker's Coin",       "A Black Pearl",      "Lane Boards",
    "A Driftwood Pole",        "A Can of Lamp Oil",  "A Hammock",
    "A Driftwood Chair",       "A Storm Lantern",    "Wind Chimes",
    "A Proper Kettle",         "A Brass Spyglass",   "A Fish Smoker",
    "Bubbles' Grand Bowl",     "The Tide Chart",     "The Reed Organ",
    "A String of Work Lights", "The Barker's Keys",  "The Bell of the Royal James",
    "A Castaway's Cache",      "A Gull-Feather Hat", "The Ringmaster's Map Case",
    "One Salt-Bleached Plank",
};

// Regions by number (RegionX + 4 * RegionY).
inline constexpr std::array<std::string_view, kRegions> kRegionNames = {
    "THE FOG BANK",   "GULL ROCKS",    "THE LIGHTHOUSE",      "THE MANOR",
    "THE BOARDWALK",  "THE STRAND",    "THE ORCHARD",         "SONG HOLLOW",
    "THE TIDE POOLS", "THE SHIPWRECK", "THE WINTER QUARTERS", "THE MIRROR GROTTO",
};

// The device flown at camp (CampFlag 0..6).
inline constexpr std::array<std::string_view, 7> kCampFlagNames = {
    "no flag",
    "a gull in flight",
    "a black pearl",
    "a lighthouse beam",
    "a goldfish, rampant",
    "a lizard, couchant",
    "a waltz, three notes",
};

// The endings (Ending 1..3; 0 none).
inline constexpr std::array<std::string_view, 4> kEndingNames = {
    "-", "THE ACCOUNT CLOSED", "THE LONG CON", "THE NEW MANAGEMENT"};

}  // namespace island
