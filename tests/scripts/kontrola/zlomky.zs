# Fractions typed P/Q, exactly: 3x + y = 1, x + 2y = 3 worked to its one
# solution x = -1/5, y = 8/5; a decimal typed for 8/5; modulo 7 a fraction is
# P times the inverse of Q, and a denominator that is a multiple of 7 is refused.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "3"
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "1"
cell 2 2 "2"
cell 2 3 "3"
check start system
check "1 1/3 1/3\r1 2 3"
check "1 1/3 1/3\r0 5/3 8/3"
check "1 1/3 1/3\r0 1 7/5"
check "1 1/3 1/3\r0 1 1,6"
check "1 0 -1/5\r0 1 8/5"
click CheckBox1
up UpDown4
down UpDown3
cell 1 1 "2"
cell 1 2 "3"
cell 2 1 "1"
cell 2 2 "1"
check start echelon
check "1 3/2\r1 1"
check "1 1/7\r1 1"
