// Compiles a LaTeX document with the real pdflatex, in a folder of its own,
// and reads the PDF back with poppler's pdftotext. The PDFs are kept in
// ZORVIK_LATEX (else ./latex) for a person to look at.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zorvik::testy {

struct TPreklad {
    bool Pdf = false;                   // pdflatex made a PDF without an error
    std::vector<std::string> Pretecene; // its "Overfull \hbox" and "Overfull \vbox" warnings
    std::string Chyba;                  // pdflatex's first error with what follows it, if any
    std::string Text;                   // pdftotext's reading of the PDF, in reading order
    std::string Slova;                  // pdftotext -bbox: every word with its box in points
};

inline std::string CelySubor(const std::filesystem::path& subor) {
    std::ifstream in(subor, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline TPreklad Preloz(const std::string& tex, const std::string& meno) {
    const auto priecinok =
        std::filesystem::temp_directory_path() / ("zorvik-latex-" + std::to_string(getpid()) + "-" + meno);
    std::filesystem::create_directories(priecinok);
    const auto subor = priecinok / (meno + ".tex");
    std::ofstream(subor) << tex;
    const std::string v = "cd '" + priecinok.string() + "' && ";
    const std::string prikaz = v + "pdflatex -interaction=nonstopmode -halt-on-error '" + subor.string() + "' > '" +
                               subor.string() + ".vystup' 2>&1";
    auto pdf = subor;
    pdf.replace_extension(".pdf");
    TPreklad p;
    p.Pdf = std::system(prikaz.c_str()) == 0 && std::filesystem::exists(pdf);
    auto log = subor;
    log.replace_extension(".log");
    std::istringstream riadky(CelySubor(log));
    int poChybe = 0;
    for (std::string r; std::getline(riadky, r);) {
        if (r.starts_with("Overfull \\")) p.Pretecene.push_back(r);
        if (r.starts_with("!") && p.Chyba.empty()) poChybe = 6;
        if (poChybe > 0) {
            p.Chyba += r + "\n";
            --poChybe;
        }
    }
    if (p.Pdf) {
        const std::string text = v + "pdftotext -enc UTF-8 '" + pdf.string() + "' text.txt && pdftotext -enc UTF-8 " +
                                 "-bbox '" + pdf.string() + "' slova.html";
        if (std::system(text.c_str()) == 0) {
            p.Text = CelySubor(priecinok / "text.txt");
            p.Slova = CelySubor(priecinok / "slova.html");
        }
        const char* kam = std::getenv("ZORVIK_LATEX");
        const std::filesystem::path ciel = kam ? kam : std::filesystem::current_path() / "latex";
        std::filesystem::create_directories(ciel);
        std::filesystem::copy_file(pdf, ciel / pdf.filename(), std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(subor, ciel / subor.filename(), std::filesystem::copy_options::overwrite_existing);
    }
    std::filesystem::remove_all(priecinok);
    return p;
}

// True when pdflatex made a PDF of the document without an error and without
// a line or page that runs into the margin.
inline bool PreloziLatex(const std::string& tex, const std::string& meno) {
    const TPreklad p = Preloz(tex, meno);
    // What failed, for the reader of the test's output.
    std::fputs(p.Chyba.c_str(), stderr);
    for (const auto& r : p.Pretecene)
        std::fprintf(stderr, "%s\n", r.c_str());
    return p.Pdf && p.Pretecene.empty();
}

} // namespace zorvik::testy
