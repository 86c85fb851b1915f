# x1 + x2 = 1 and x1 + x2 = 2: no solution; the second row reads 0 = 1.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "1"
cell 2 2 "1"
cell 2 3 "2"
click BtnGEM
report
