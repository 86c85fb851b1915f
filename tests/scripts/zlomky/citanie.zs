# The reading of a cell set as pasting would, without the key filter: P by the
# number grammar (blanks before it), "/", Q of digits and not 0, blanks.
# Accepted texts are shown by "A + k" with k = 0, which writes the number
# text of the value read.
down UpDown2
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
cell 1 2 "1"
text EditKonst "0"
cell 1 1 "1E2/3"
click Button6
dump
cell 1 1 " 1/3 "
click Button6
dump
cell 1 1 "1/003"
click Button6
dump
cell 1 1 "+6/4"
click Button6
dump
cell 1 1 ",5/2"
click Button6
dump
cell 1 1 "-0/5"
click Button6
dump
cell 1 1 "-7/1"
click Button6
dump
# the numerator may lie beyond the largest real when the quotient does not
cell 1 1 "1E309/10"
click Button6
dump
# refused: each is "not a number" at its cell
cell 1 1 "1/0"
click Button6
cell 1 1 "1/000"
click Button6
cell 1 1 "/3"
click Button6
cell 1 1 "1//3"
click Button6
cell 1 1 "1/3/4"
click Button6
cell 1 1 "1 /3"
click Button6
cell 1 1 "1/ 3"
click Button6
cell 1 1 "1/-3"
click Button6
cell 1 1 "1/+3"
click Button6
cell 1 1 "1/3,0"
click Button6
cell 1 1 "1/3E2"
click Button6
cell 1 1 "1/"
click Button6
cell 1 1 "-/3"
click Button6
cell 1 1 "2E308/1"
click Button6
dump
