// Reading matrices that come from outside the program: a block pasted from a
// spreadsheet, a word processor, a text editor or a LaTeX source, a CSV file,
// and a single pasted value. Every value that is accepted comes out as a text
// that the grid's own reading accepts.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zorvik {

// The texts of a block, row by row; every row has the same number of values.
struct TBlok {
    std::vector<std::vector<std::string>> Riadky;

    int PocetRiadkov() const { return static_cast<int>(Riadky.size()); }
    int PocetStlpcov() const { return Riadky.empty() ? 0 : static_cast<int>(Riadky.front().size()); }
    friend bool operator==(const TBlok&, const TBlok&) = default;
};

enum class DruhChybyBloku {
    Prazdny,    // no value at all
    NieJeCislo, // Hodnota at Riadok, Stlpec is not a number (an empty one included)
    InyPocet,   // row Riadok has Stlpec values, the first row another count
    Nezmesti,   // Hodnota at Riadok, Stlpec lies outside the room given; reading stopped there
};

// Where and why a text is not a matrix; rows and columns count from 1 within
// the text.
struct TChybaBloku {
    DruhChybyBloku Druh = DruhChybyBloku::Prazdny;
    std::string Hodnota;
    int Riadok = 0;
    int Stlpec = 0;
    int Sirka = 0; // InyPocet: the number of values of the first row
    friend bool operator==(const TChybaBloku&, const TChybaBloku&) = default;
};

using TCitanieBloku = std::variant<TBlok, TChybaBloku>;

// How many rows and values in a row a block may have: the reading stops at the
// first value beyond them. Unlimited by default.
struct TMiesto {
    int Riadkov = std::numeric_limits<int>::max();
    int Stlpcov = std::numeric_limits<int>::max();
};

// A value as it lands in the grid: blanks around it dropped, the minus sign of
// typesetting read as '-', and '.' or ',' read as the decimal separator when
// it has only one of them (with both, which one is meant is not known). A
// value with one '/' is a fraction, which the grid's reading judges as it
// stands: only the blanks around it are dropped.
std::string UpravText(std::string_view text, char32_t separator);
// The same, and nullopt when the result is not a number.
std::optional<std::string> UpravHodnotu(std::string_view text, char32_t separator);

// Whether a pasted text holds more than one value, or the shape of a matrix
// (brackets, a LaTeX body), rather than a single value.
bool JeBlok(std::string_view text);

// A pasted block: lines separated by line breaks, values by tabs (a
// spreadsheet), semicolons or runs of blanks; a LaTeX matrix body with & and
// \\ (its environment may stand around it); the bracket form [1 2; 3 4].
// One pass over the text, which stops at the first value outside `miesto`.
TCitanieBloku CitajBlok(std::string_view text, char32_t separator, TMiesto miesto = {});

// CSV as spreadsheets write it: ';' between values when the decimal
// separator is ',' and ',' otherwise (told from the text), RFC 4180 quotes,
// CRLF or LF line ends, UTF-8 with or without its byte order mark.
TCitanieBloku CitajCsv(std::string_view text, char32_t separator);

// Whether bytes are UTF-8 text: valid sequences, no NUL and no control
// characters other than tab, line feed, carriage return and form feed.
bool JeText(std::string_view bytes);

} // namespace zorvik
