# A pasted value, a pasted block and a file may hold fractions; a value with a
# denominator of 0 is refused by the box that names it.
down UpDown2
down UpDown2
down UpDown3
down UpDown3
down UpDown3
current 1 1
paste "1/3\t2/3\r-2/7\t1,5/4"
dump
paste "1/0"
paste "2/5"
paste EditKonst "-2/7"
paste Form2.Edit3 "1/3"
dump
open "zlomky.csv"
dump
open "zlomky_zla.txt"
dump
# det [[1/2, 1/4], [-1/8, 3/16]] = 3/32 + 1/32 = 1/8, exactly from the file's texts
click BtnDeterminant
report
