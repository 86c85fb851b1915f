# Row simplification on single rows, through GEM in real mode.
# A 1 x 3 row (4, 6, 8) is divided by 2.
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "4"
cell 1 2 "6"
cell 1 3 "8"
click BtnGEM
dump
# (0, 3, 6) is divided by 3.
cell 1 1 "0"
cell 1 2 "3"
cell 1 3 "6"
click BtnGEM
dump
# (1, 5, 7) and (0, 0, 0) stay, without a sentence.
cell 1 1 "1"
cell 1 2 "5"
cell 1 3 "7"
click BtnGEM
dump
cell 1 1 "0"
cell 1 2 "0"
cell 1 3 "0"
click BtnGEM
dump
# Two columns from here on.
down UpDown3
# (2, 20000): 9999 subtractions find 2.
cell 1 1 "2"
cell 1 2 "20000"
click BtnGEM
dump
# (2, 20002): the 10000th subtraction gives up with 1.
cell 1 1 "2"
cell 1 2 "20002"
click BtnGEM
dump
# (0.5, 1.5) is divided by 0.5.
cell 1 1 "0,5"
cell 1 2 "1,5"
click BtnGEM
dump
# The only non-zero element -4 is its own divisor.
cell 1 1 "0"
cell 1 2 "-4"
click BtnGEM
dump
# Beyond the integer range of the scaled magnitudes there is no divisor.
cell 1 1 "2E15"
cell 1 2 "4E15"
click BtnGEM
dump
