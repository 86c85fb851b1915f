# MS and MR with nothing pending: the recall takes the memory's shape and
# touches neither the log nor the undo copy.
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
text EditKonst "0"
click Button6
click BtnMS
dump
up UpDown2
up UpDown2
up UpDown3
dump
click BtnMR
dump
# the same shape: only the texts come back
cell 1 1 "7"
click BtnMR
dump
# a failed store keeps the memory, also the cells before the offending one
cell 1 1 "9"
cell 2 3 "-"
click BtnMS
dump
