# Residue mode, p = 5: a fraction P/Q with a whole P stands for P · Q⁻¹ mod 5
# (2⁻¹ = 3, 3⁻¹ = 2, 4⁻¹ = 4); "A + k" with k = 0 writes the residues read.
down UpDown2
down UpDown2
down UpDown2
click CheckBox1
cell 1 1 "1/2"
cell 1 2 "2/3"
cell 1 3 "-1/2"
cell 1 4 "5/3"
cell 1 5 "7/4"
text EditKonst "0"
click Button6
dump
# P must be whole; Q must not be a multiple of 5
cell 1 1 "1,5/2"
click BtnMS
dump
cell 1 1 "1/10"
click BtnMS
dump
cell 1 1 "10/5"
click BtnMS
# the conversion pass comes first: "1/0" at (1, 4) before "1/10" at (1, 1)
cell 1 1 "1/10"
cell 1 4 "1/0"
click BtnMS
dump
# the residue pass visits the cells in order, whichever its refusal
cell 1 4 "0"
cell 1 2 "7"
click BtnMS
dump
cell 1 1 "1"
click BtnMS
dump
# GEM of [[1/3, 2/2, 3], [1/2, 2/3, 0/7]], which is [[2, 1, 3], [3, 4, 0]]
# modulo 5: t = 1, since 1 x 2 + 3 = 5
up UpDown2
down UpDown3
down UpDown3
cell 1 1 "1/3"
cell 1 2 "2/2"
cell 1 3 "3"
cell 2 1 "1/2"
cell 2 2 "2/3"
cell 2 3 "0/7"
click BtnGEM
dump
click BtnSpat
dump
