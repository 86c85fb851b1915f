# A pivot of 49 scaled by 1/49 is stored as 0.9999999999999999; the clearing
# phase divides by that stored value, and with the product and the sum held
# in extended precision -3 x 2^-53 is left above it, shown as 0.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "5"
cell 1 3 "7"
cell 2 1 "0"
cell 2 2 "49"
cell 2 3 "1"
click BtnJEM
dump
