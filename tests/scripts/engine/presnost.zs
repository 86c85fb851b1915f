# Rows (3, 6), (2, 4): the products and sums are held in extended precision,
# so 2^-53 and 2^-52 stay under the pivot instead of exact zeros; step 2 keeps
# the tiny value as its pivot and writes no no-further-reduction sentence.
down UpDown1
down UpDown1
cell 1 1 "3"
cell 1 2 "6"
cell 2 1 "2"
cell 2 2 "4"
click Button1
dump
# The determinant of the same matrix is 3 x 2^-52, whose text is that of 0;
# the grid keeps the matrix as typed.
cell 2 1 "2"
cell 2 2 "4"
click BtnDeterminant
dump
