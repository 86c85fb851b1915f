# A result of 3.0004 is written into the grid as "3", and the next operation
# reads 3 from it: results carry over rounded to the displayed decimals.
down UpDown1
down UpDown1
cell 1 1 "3,0004"
cell 1 2 "1"
cell 2 1 "1"
cell 2 2 "1"
text EditKonst "1"
click Button8
dump
click Button8
dump
