# The worked product: a 2 x 3 matrix times a 3 x 2 matrix from the right.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "4"
cell 2 2 "5"
cell 2 3 "6"
click BtnKrat
dump
# the second factor's row count and the degree are fixed, its column count is free
down UpDown2
down UpDown1
down UpDown3
dump
cell 1 1 "1"
cell 1 2 "0"
cell 2 1 "0"
cell 2 2 "1"
cell 3 1 "2"
cell 3 2 "1"
click BtnRovnaSa
dump
# a second "=" does nothing
click BtnRovnaSa
dump
# undo after "=" brings back the second factor with its shape
click BtnSpat
dump
