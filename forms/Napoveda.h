// The Help window's model: six fixed topics, headings in blue bold.
#pragma once

#include <string>
#include <vector>

namespace zorvik {

class Tform_napoveda {
public:
    Tform_napoveda();

    bool Visible = false;

    std::vector<std::string> ComboBox1Items;
    int ItemIndex = 0;

    // The lines of RichEdit1 and the heading texts shown in blue bold, in the
    // order they were highlighted.
    std::vector<std::string> Lines;
    std::vector<std::string> Bold;

    void FormCreate();
    void ComboBox1Change();
    void ZvyrazniNadpis(const std::string& heading);
};

} // namespace zorvik
