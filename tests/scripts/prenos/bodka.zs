# In a locale whose decimal separator is '.', a pasted ',' reads as '.' too,
# and a saved CSV has ',' between values; it opens again.
separator "."
down UpDown1
down UpDown1
current 1 1
paste "1,5\t2\r3\t4.25"
paste EditKonst "0,5"
dump
save "bodka.csv"
open "matica_sk.csv"
open "bodka.csv"
dump
