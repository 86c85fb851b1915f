// Compiles a LaTeX document with the real pdflatex, in a folder of its own.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace zorvik::testy {

// True when pdflatex made a PDF of the document without an error.
inline bool PreloziLatex(const std::string& tex, const std::string& meno) {
    const auto priecinok =
        std::filesystem::temp_directory_path() / ("zorvik-latex-" + std::to_string(getpid()) + "-" + meno);
    std::filesystem::create_directories(priecinok);
    const auto subor = priecinok / (meno + ".tex");
    std::ofstream(subor) << tex;
    const std::string prikaz = "cd '" + priecinok.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error '" +
                               subor.string() + "' > '" + subor.string() + ".log' 2>&1";
    auto pdf = subor;
    pdf.replace_extension(".pdf");
    const bool prelozene = std::system(prikaz.c_str()) == 0 && std::filesystem::exists(pdf);
    std::filesystem::remove_all(priecinok);
    return prelozene;
}

} // namespace zorvik::testy
