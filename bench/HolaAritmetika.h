// The floor of each operation: the same elimination, the same pivot choice and
// the same extended-precision roundings as the program, on a matrix already in
// memory, with no text read or written and no sentence built. What an operation
// costs above this is the price of the grid's texts and of the step log.
#pragma once

#include "workspace/Matica.h"

namespace zorvik::bench {

// p = 0 is real mode; otherwise the residues modulo the prime p.
struct Rezim {
    int p = 0;
    bool Zvysky() const { return p != 0; }
};

// Each answers the sign factor, the rank or the determinant it found, so that
// the work cannot be thrown away.
int HolyTrojuholnik(TMatica& A, int riadky, int stlpce, Rezim rezim);
double HolyDeterminant(TMatica& A, int n, Rezim rezim);
void HolyGEM(TMatica& A, int riadky, int stlpce, bool rozsirena, Rezim rezim);
bool HolyJEM(TMatica& A, int riadky, int stlpce, bool rozsirena, Rezim rezim);
bool HolaInverzna(TMatica& A, int n, Rezim rezim);
// Tag 1..4 as the keys "A + k" .. "A / k"; in residue mode k is a residue 1..p-1.
void HolaKonstanta(TMatica& A, int riadky, int stlpce, int tag, double k, Rezim rezim);
// Tag 1..3 as "+", "-", "x"; for "x" A is riadky x n and B is n x stlpce.
void HolyVysledok(const TMatica& A, const TMatica& B, TMatica& R, int riadky, int n, int stlpce, int tag);

} // namespace zorvik::bench
