# GEM leaves the system [[2, 1 | 3], [1, 3 | 5]] in echelon form; the report
# finishes it to the reduced form and solves it: x1 = 4/5, x2 = 7/5.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "2"
cell 1 2 "1"
cell 1 3 "3"
cell 2 1 "1"
cell 2 2 "3"
cell 2 3 "5"
click BtnGEM
report
