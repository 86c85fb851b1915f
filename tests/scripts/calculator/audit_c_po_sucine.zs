# "C" after "x" leaves the reshaped, half-filled grid of the second factor,
# the first factor in Matica and the undo copy; "=" then does nothing, and the
# row count may change again.
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "3"
cell 2 2 "4"
cell 3 1 "5"
cell 3 2 "6"
click BtnKrat
cell 1 1 "7"
click BtnC
dump
click BtnRovnaSa
dump
up UpDown2
dump
