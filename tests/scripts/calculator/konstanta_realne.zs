# The four operations with k over the reals on a 2 x 2 matrix; each writes only
# its title line and the line of hyphens.
down UpDown1
down UpDown1
cell 1 1 "1"
cell 1 2 "-3"
cell 2 1 "2,5"
cell 2 2 "0"
text EditKonst "1,5"
click Button6
dump
text EditKonst "0,5"
click Button7
dump
# dividing by 0,5 doubles every element
click Button9
dump
# multiplying by 0 is allowed; -4 x 0 is stored as -0
text EditKonst "0"
click Button8
dump
# results are written with three decimals
cell 1 1 "1"
cell 1 2 "2"
cell 2 1 "-1"
cell 2 2 "765,4321"
text EditKonst "3"
click Button9
dump
