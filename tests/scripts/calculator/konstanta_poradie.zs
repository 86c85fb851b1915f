# The order of the checks of "A + k" .. "A / k".
# An empty constant is reported before the incomplete grid is looked at.
click Button6
dump
# a 1 x 2 grid holding (2, 6)
down UpDown1
down UpDown1
down UpDown2
cell 1 1 "2"
cell 1 2 "6"
# One blank is not an empty text: it is refused as a number, after the grid
# was read and saved as the undo copy.
text EditKonst " "
click Button7
dump
cell 1 1 "9"
click BtnSpat
dump
# An incomplete grid is reported before a zero divisor.
cell 1 2 ""
text EditKonst "0"
click Button9
cell 1 2 "6"
# Division by an exact zero: caption "Chyba", the focus stays in the grid.
click Button9
dump
text EditKonst "-0"
click Button9
# A divisor however small but not zero is accepted.
text EditKonst "1E-300"
click Button9
dump
