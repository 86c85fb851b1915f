// The one matrix type of the program and its fixed bounds.
#pragma once

#include <array>
#include <cstddef>

namespace zorvik {

inline constexpr int MaxRiadkov = 7;   // rows of storage and of the user interface
inline constexpr int MaxStlpcov = 16;  // columns of storage; the inverse widens to at most 14
inline constexpr int MaxStlpcovUI = 8; // columns the user can set

// 7 x 16 elements indexed from 1, stored row by row. Only the leading
// PocetRiadkov x PocetStlpcov block is meaningful; the rest keeps whatever was
// last stored there and travels along with whole-value copies. The program's
// matrices hold reals; the engine runs the same routines over exact values too.
template <class T> struct TMaticaT {
    std::array<T, MaxRiadkov * MaxStlpcov> Prvky{};

    static constexpr std::size_t Index(int r, int c) {
        return static_cast<std::size_t>((r - 1) * MaxStlpcov + (c - 1));
    }
    T& operator()(int r, int c) { return Prvky[Index(r, c)]; }
    const T& operator()(int r, int c) const { return Prvky[Index(r, c)]; }
    // The first element of row r; the row's elements follow it.
    const T* Riadok(int r) const { return &Prvky[Index(r, 1)]; }

    friend bool operator==(const TMaticaT&, const TMaticaT&) = default;
};

using TMatica = TMaticaT<double>;

// The arithmetic an operation works in: the reals, or the residues modulo the
// prime Modul (2..97).
struct Rezim {
    bool Zvysky = false;
    int Modul = 0;
};

} // namespace zorvik
