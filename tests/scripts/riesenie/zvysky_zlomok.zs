# A system modulo 5 with a fraction: 1/2 stands for 3, the inverse of 2.
click CheckBox1
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "2"
cell 1 2 "1/2"
cell 1 3 "1"
cell 2 1 "1"
cell 2 2 "1"
cell 2 3 "3"
click BtnJEM
dump
report
