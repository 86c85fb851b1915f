# "+" on a 3 x 4 matrix keeps the grid's shape and freezes every dimension
# until the operation ends; "-" likewise; "C" cancels.
down UpDown2
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 1 4 "4"
cell 2 1 "5"
cell 2 2 "6"
cell 2 3 "7"
cell 2 4 "8"
cell 3 1 "9"
cell 3 2 "10"
cell 3 3 "11"
cell 3 4 "12"
# hidden positions: row 5 lies inside the cleared 7 x 8 block, column 9 outside it
cell 5 5 "x"
cell 1 9 "y"
click BtnPlus
dump
up UpDown1
up UpDown2
up UpDown3
down UpDown3
dump
cell 1 1 "1"
cell 1 2 "1"
cell 1 3 "1"
cell 1 4 "1"
cell 2 1 "1"
cell 2 2 "1"
cell 2 3 "1"
cell 2 4 "1"
cell 3 1 "1"
cell 3 2 "1"
cell 3 3 "1"
cell 3 4 "1"
click BtnRovnaSa
dump
click BtnMinus
dump
cell 1 1 "2"
cell 1 2 "2"
cell 1 3 "2"
cell 1 4 "2"
cell 2 1 "2"
cell 2 2 "2"
cell 2 3 "2"
cell 2 4 "2"
cell 3 1 "2"
cell 3 2 "2"
cell 3 3 "2"
cell 3 4 "2"
click BtnRovnaSa
dump
# "C" leaves the half-typed second operand; "=" then does nothing
click BtnPlus
cell 1 1 "5"
click BtnC
dump
click BtnRovnaSa
up UpDown2
dump
