// The elementary-operations window's model: single row and column operations
// on the main window's matrix.
#pragma once

#include <array>

#include "workspace/Form1.h"

namespace zorvik {

class TForm2 {
public:
    explicit TForm2(TForm1& form1);

    TForm1& Form1;
    bool Visible = false;

    TEdit Edit1; // A
    TEdit Edit2; // B
    TEdit Edit3; // X
    // RadioButton1..RadioButton6 at indices 0..5; each group keeps its own choice.
    std::array<bool, 6> RadioButton{};
    TKey Button1; // "Vykonať" of the row group; Tag is the chosen code 1..3
    TKey Button2; // "Vykonať" of the column group; Tag is the chosen code 4..6

    void FormCreate();
    // Tag of the clicked radio button, 1..6 (RadioButtonN has Tag N).
    void RadioButton1Click(int senderTag);
    void Button1Click(const TKey& Sender);
    void Edit2KeyPress(char32_t& Key) const;
    void Edit3KeyPress(char32_t& Key) const;
    // The same filter, judging the key on the text that it would be typed into.
    void Edit3KeyPress(const TEdit* Sender, char32_t& Key) const;
};

} // namespace zorvik
