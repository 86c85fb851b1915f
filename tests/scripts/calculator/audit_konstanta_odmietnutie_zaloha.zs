# A constant refused after the grid was read (residue check, zero divisor)
# leaves the matrix as read as the undo copy, the undo key enabled and the
# pending "+" forgotten; the grid and the step log show nothing new.
click CheckBox1
down UpDown1
down UpDown1
down UpDown2
cell 1 1 "1"
cell 1 2 "2"
click BtnPlus
cell 1 1 "3"
cell 1 2 "4"
# p = 5: 5 is no residue
text EditKonst "5"
click Button6
dump
click BtnRovnaSa
dump
# a zero divisor passes the residue check and is refused with "Chyba"
click BtnPlus
cell 1 1 "0"
cell 1 2 "1"
text EditKonst "0"
click Button9
dump
click BtnRovnaSa
cell 1 1 "4"
click BtnSpat
dump
