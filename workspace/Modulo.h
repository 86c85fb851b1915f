// Residue arithmetic modulo a prime p from 2 to 97.
#pragma once

namespace zorvik {

// The residue 0..p-1 of a finite real value (its integer part, taken toward
// zero). A non-finite value has no residue: it is an arithmetic fault.
int Zmoduluj(int p, double x);
// The inverse of the residue k in 1..p-1 modulo the prime p.
int InverznyPrvok(int p, int k);
bool JePrvocislo(int n);

} // namespace zorvik
