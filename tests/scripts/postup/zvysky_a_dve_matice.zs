# Residue mode shows residues and no fractions; two matrices read at two keys.
# JEM modulo 5 on [[1, 2, 3], [3, 4, 0]].
click CheckBox1
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "3"
cell 2 2 "4"
cell 2 3 "0"
click BtnJEM
report
click CheckBox1
# [[1, 2], [3, 4]] + [[0,1; 0,2], [0,3; 0,4]].
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
click BtnPlus
cell 1 1 "0,1"
cell 1 2 "0,2"
cell 2 1 "0,3"
cell 2 2 "0,4"
click BtnRovnaSa
report
menu Koniec1
report
