# The number text: MS reads the texts, MR writes the values back through it,
# first as reals, then as residues modulo 5.
cell 1 1 "2,50"
cell 1 2 "0,0004"
cell 1 3 "-0,0004"
cell 1 4 "765,4321"
cell 1 5 "1e20"
cell 2 1 "-0,0006"
cell 2 2 "0,0005"
cell 2 3 "-0"
cell 2 4 "123456789012"
cell 2 5 "3,0004"
cell 3 1 "1,5e20"
cell 3 2 "-2,25e18"
cell 3 3 "999999999999999999"
cell 3 4 "0,9995"
cell 3 5 "9,9995"
cell 4 1 "1e-400"
cell 4 2 "-,125"
cell 4 3 " 7 "
cell 4 4 "+,5"
cell 4 5 "999999999999999872"
click BtnMS
click BtnMR
dump
click CheckBox1
dump
click BtnMR
dump
