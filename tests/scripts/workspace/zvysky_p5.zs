# Residue mode with p = 5: only the integers 0..4 are read; the conversion
# pass comes before the residue pass wherever the cells lie.
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
click CheckBox1
cell 1 1 "0"
cell 1 2 "4"
cell 1 3 "5"
click BtnMS
dump
cell 1 3 "-1"
click BtnMS
dump
cell 1 3 "2,5"
click BtnMS
dump
cell 1 1 "7"
cell 1 3 "a"
click BtnMS
dump
cell 1 1 "0"
cell 1 3 "4,0"
click BtnMS
dump
