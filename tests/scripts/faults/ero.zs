# Arithmetic faults in the elementary operations: the log keeps the lines it
# had (and the heading written before the computation), the grid its texts,
# and Späť brings back the matrix read just before.
down UpDown1
down UpDown1

# R1 row 1 times X: 1E200 x 1E200
cell 1 1 "1E200"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
text Form2.Edit1 "1"
text Form2.Edit3 "1E200"
click Form2.RadioButton2
click Form2.Button1
dump
click BtnSpat
dump

# R2 after an exchange of rows 1 and 2, X = 1E10 times row 2 added to row 1
cell 1 1 "1E300"
cell 1 2 "1"
cell 2 1 "2E300"
cell 2 2 "2"
text Form2.Edit2 "2"
click Form2.RadioButton1
click Form2.Button1
text Form2.Edit3 "1E10"
click Form2.RadioButton3
click Form2.Button1
dump
click BtnSpat
dump

# R3 column 2 times X: 1E300 x 1E10
cell 1 1 "1"
cell 1 2 "1E300"
cell 2 1 "1"
cell 2 2 "1"
text Form2.Edit1 "2"
click Form2.RadioButton5
click Form2.Button2
dump
click BtnSpat
dump

# R4 X = -1E10 times column 2 added to column 1
cell 1 1 "1E300"
text Form2.Edit1 "1"
text Form2.Edit3 "-1E10"
click Form2.RadioButton6
click Form2.Button2
dump
click BtnSpat
dump
