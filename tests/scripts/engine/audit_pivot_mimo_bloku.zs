# Exchanges and the pivot choice touch the logical block only; values that an
# earlier, larger matrix left in Matica stay where they are and are never read.
up UpDown3
up UpDown3
up UpDown3
cell 1 1 "1"
cell 1 2 "0"
cell 1 3 "0"
cell 1 4 "11"
cell 1 5 "12"
cell 1 6 "13"
cell 1 7 "14"
cell 1 8 "15"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "0"
cell 2 4 "21"
cell 2 5 "22"
cell 2 6 "23"
cell 2 7 "24"
cell 2 8 "25"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "1"
cell 3 4 "31"
cell 3 5 "32"
cell 3 6 "33"
cell 3 7 "34"
cell 3 8 "35"
cell 4 1 "0"
cell 4 2 "0"
cell 4 3 "0"
cell 4 4 "1"
cell 4 5 "42"
cell 4 6 "43"
cell 4 7 "44"
cell 4 8 "45"
click Button1
dump
down UpDown3
down UpDown3
down UpDown3
down UpDown3
down UpDown3
down UpDown2
down UpDown2
cell 1 1 "0"
cell 1 2 "0"
cell 1 3 "0"
cell 2 1 "5"
cell 2 2 "2"
cell 2 3 "7"
click Button1
dump
up UpDown2
up UpDown3
up UpDown3
cell 1 1 "1"
cell 1 2 "0"
cell 1 3 "0"
cell 1 4 "11"
cell 1 5 "12"
cell 2 1 "0"
cell 2 2 "1"
cell 2 3 "0"
cell 2 4 "21"
cell 2 5 "22"
cell 3 1 "0"
cell 3 2 "0"
cell 3 3 "1"
cell 3 4 "31"
cell 3 5 "32"
click Button1
dump
