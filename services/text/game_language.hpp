#pragma once

/// The numbers are saved, and are also the order of the texts in a row of the translation table.
enum class GameLanguage { English, Russian, German, Spanish, Turkish, Vietnamese, French, Ukrainian };

inline constexpr int GameLanguageCount = 8;
