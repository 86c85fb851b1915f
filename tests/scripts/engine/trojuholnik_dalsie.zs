# A 3 x 5 matrix of full rank: step 4 has no row left, so it only tells that
# nothing more is to be reduced.
down UpDown2
cell 1 1 "1"
cell 1 2 "0"
cell 1 3 "0"
cell 1 4 "1"
cell 1 5 "2"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "0"
cell 2 4 "3"
cell 2 5 "4"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "1"
cell 3 4 "5"
cell 3 5 "6"
click Button1
dump
# Residue mode, p = 2: every pivot is a 1 and every multiplier 0 or 1.
click CheckBox1
down UpDown4
down UpDown4
down UpDown1
cell 1 1 "1"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "0"
click Button1
dump
