# Row 2 is 3 times row 1: exactly the rank is 2, x3 is free, x1 = 2 - t1 and
# x2 = 4 - t1. Rounding leaves a residue in row 2 that the simplification
# divides by a divisor that is itself a residue; the rounded run goes on to rank 3.
down UpDown2
down UpDown3
cell 1 1 "0,1"
cell 1 2 "0,2"
cell 1 3 "0,3"
cell 1 4 "1"
cell 2 1 "0,3"
cell 2 2 "0,6"
cell 2 3 "0,9"
cell 2 4 "3"
cell 3 1 "1"
cell 3 2 "0"
cell 3 3 "1"
cell 3 4 "2"
click BtnJEM
report
