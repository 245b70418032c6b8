#pragma once

struct BonusEpisodes;

// The review account's bonus episodes: a sample course with nine video items,
// their links enciphered as the server sends them.
[[nodiscard]] BonusEpisodes reviewBonusEpisodes();
