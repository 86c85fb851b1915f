// The Help window's topics and headings, and the About window's link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRecorder.h"
#include "workspace/Nastavenia.h"

namespace zorvik {
namespace {

using Riadky = std::vector<std::string>;

// The constructor alone must select the first topic, load its lines and highlight the heading:
// ComboBox1Change is not called here.
TEST(Napoveda, OpensOnTheFirstTopicWithItsHeading) {
    Tform_napoveda h;
    EXPECT_EQ(h.ComboBox1Items, (Riadky{"Zadávanie matice", "Úpravy matice", "Výpočty s maticami",
                                        "Výpočty na množine zvyškových tried", "Pamäť", "Možnosti"}));
    EXPECT_EQ(h.ItemIndex, 0);
    ASSERT_EQ(h.Lines.size(), 11u);
    EXPECT_EQ(h.Lines[0], "Zadávanie matice");
    EXPECT_EQ(h.Lines[10], "                 a Možnosti / Generovať maticu");
    EXPECT_EQ(h.Bold, Riadky{"Zadávanie matice"});
    EXPECT_FALSE(h.Visible);
}

// Each heading is highlighted where it stands as its own line.
TEST(Napoveda, EachTopicHighlightsItsHeadingLines) {
    struct Case {
        int Tema;
        std::vector<std::size_t> RiadkyNadpisov; // 1-based
        std::string Prvy, Posledny;
    };
    // One window goes through all the topics in turn, so lines or highlights left over from the
    // topic before would fail the next case.
    const Case cases[] = {
        {0, {1}, "Zadávanie matice", "                 a Možnosti / Generovať maticu"},
        {1, {1}, "Úpravy matice", "          správa ( napr.: \"Nie je zadaná celá matica.\" )"},
        {2, {1, 6, 10}, "Výpočet determinantu:", "  4.Stlačte tlačidlo ="},
        {3,
         {1},
         "Výpočty na množine zvyškových tried:",
         "  základ množiny zvyškových tried. Je možné nastaviť hodnoty 2 až 97."},
        {4, {1}, "Pamäť", "  naň kliknúť )."},
        {5, {1, 7, 14, 19}, "Elementárne operácie", "  hodnotu kliknúť dva krát."},
    };
    Tform_napoveda h;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Tema);
        h.ItemIndex = c.Tema;
        h.ComboBox1Change();
        EXPECT_EQ(h.Lines.front(), c.Prvy);
        EXPECT_EQ(h.Lines.back(), c.Posledny);
        Riadky ocakavane;
        // Bold holds the highlighted texts, not their positions, so the 1-based line numbers are
        // turned into the lines' texts. at() throws if a topic is shorter than expected.
        for (auto i : c.RiadkyNadpisov)
            ocakavane.push_back(h.Lines.at(i - 1));
        EXPECT_EQ(h.Bold, ocakavane);
    }
}

TEST(Napoveda, TopicThreeIsNotHeadedByItsListItem) {
    Tform_napoveda h;
    h.ItemIndex = 2;
    h.ComboBox1Change();
    EXPECT_EQ(h.Bold, (Riadky{"Výpočet determinantu:", "Pričítanie, odčítanie, násobenie a delenie matice konštantou:",
                              "Sčítanie, odčítanie a násobenie matíc:"}));
    // The name in the list stands nowhere in this topic's text, so a search for it would highlight
    // nothing. The topic needs its own three headings.
    for (const auto& riadok : h.Lines)
        EXPECT_EQ(riadok.find("Výpočty s maticami"), std::string::npos);
}

TEST(Napoveda, NamedLinesKeepTheirBlanksAndQuotes) {
    Tform_napoveda h;
    // The blank at the end is part of the line. Trimming the help texts would break this
    // comparison and the one for topic 5.
    EXPECT_EQ(h.Lines[2], "  1. Nastavte rozmer matice - ak chcete zadať štvorcovú maticu ");
    h.ItemIndex = 5;
    h.ComboBox1Change();
    EXPECT_EQ(h.Lines[21], "  v matici sa táto automaticky označí a zobrazí sa kurzor na ");
    h.ItemIndex = 1;
    h.ComboBox1Change();
    EXPECT_EQ(h.Lines[14], "          správa ( napr.: \"Nie je zadaná celá matica.\" )");
    EXPECT_EQ(h.Lines[1], "");
}

TEST(Napoveda, ChangingTopicsAccumulatesNothing) {
    Tform_napoveda h;
    const auto riadky = h.Lines;
    const auto tucne = h.Bold;
    // The last topic visited is the one the window opened on, so both lists must come back exactly
    // as they were saved.
    for (int t : {5, 2, 0}) {
        h.ItemIndex = t;
        h.ComboBox1Change();
    }
    EXPECT_EQ(h.Lines, riadky);
    EXPECT_EQ(h.Bold, tucne);
}

TEST(Napoveda, HeadingSearchIgnoresCaseAndMarksTheTextFound) {
    Tform_napoveda h;
    h.Lines = {"prvý riadok", "ďalej ÚPRAVY MATÍC a Ľ"};
    // The constructor has already highlighted the first topic's heading, which would otherwise
    // stand first in the list.
    h.Bold.clear();
    h.ZvyrazniNadpis("úpravy matíc");
    h.ZvyrazniNadpis("ľ");
    h.ZvyrazniNadpis("chýba");
    // The search runs over the lines joined by a line break, so a match may span two of them. What
    // is marked is the text as it stands, "riadok\nďalej", not the case it was searched in. The
    // missing "chýba" adds nothing.
    h.ZvyrazniNadpis("riadok\nĎALEJ");
    EXPECT_EQ(h.Bold, (Riadky{"ÚPRAVY MATÍC", "Ľ", "riadok\nďalej"}));
}

TEST(Vlastnosti, TheLinkOpensTheMakersPageAndChangesColourUnderTheMouse) {
    testy::TestRecorder z;
    TForm_vlastnosti f(z);
    EXPECT_EQ(f.Label9Color, FarbaOdkazu::Navy);
    f.Label9MouseEnter();
    EXPECT_EQ(f.Label9Color, FarbaOdkazu::Blue);
    f.Label9Click();
    f.Label9MouseLeave();
    EXPECT_EQ(f.Label9Color, FarbaOdkazu::Navy);
    // The whole list is compared: the click opens one address, and moving the mouse in and out
    // records nothing.
    EXPECT_EQ(z.Udalosti, Riadky{"open " + std::string(Nastavenia::WebOtvoreny)});
}

} // namespace
} // namespace zorvik
