# Each element of a product is a double running sum: every product and addition
# is formed in extended precision and rounded after every addition.
#   R[1,1] = 2^53 + 1 + 1: each + 1 is rounded away (ties to even), so 2^53;
#            one rounding at the end would give 2^53 + 2.
#   R[2,2] = 0 - 2^80 + (2^40 + 2^10)^2: the second product is exact in extended
#            precision, so 2^51 + 2^20 survives; a product rounded to double
#            first would leave only 2^51.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "9007199254740992"
cell 1 2 "1"
cell 1 3 "1"
cell 2 1 "0"
cell 2 2 "-1099511627776"
cell 2 3 "1099511628800"
click BtnKrat
down UpDown3
cell 1 1 "1"
cell 1 2 "0"
cell 2 1 "1"
cell 2 2 "1099511627776"
cell 3 1 "1"
cell 3 2 "1099511628800"
click BtnRovnaSa
dump
