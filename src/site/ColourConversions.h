#pragma once

#include <QString>

#include <cstdint>

// Colour numbers (red in the lowest byte, then green, then blue; system colours have
// the top bit set) and #RRGGBB texts: the conversions once called RGB2Hex and RGB2Dec.

// Upper-case "#RRGGBB". A number of seven or eight hex digits keeps only its leftmost
// six, so the button-face system colour 0x8000000F gives "#000080".
QString colourNumberToHex(std::int32_t colour);

// Reads characters 2-3, 4-5 and 6-7 as red, green and blue, either case; the first
// character is skipped whatever it is. A part that is missing or does not start with
// a hex digit reads as 0; a part is read up to its first non-hex character.
std::int32_t hexToColourNumber(const QString &hex);
