# A key that the grid's filter discards types nothing, so the separator lines
# that GEM drew stay over the grid; a key that changes the text takes them away.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
cell 1 1 "1"
cell 1 2 "2"
cell 1 3 "3"
cell 2 1 "2"
cell 2 2 "4"
cell 2 3 "6"
click BtnGEM
dump
# a letter, a tab and a carriage return change no text of the current cell
type StringGrid1 "a\t\r"
dump
type StringGrid1 "5"
dump
