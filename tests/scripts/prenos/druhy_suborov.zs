# A save replaces an ordinary file only. A read-only file is refused with a
# box and left as it is, for an administrator too.
current 1 1
paste "1 2\r3 4"
save "len_na_citanie.csv"
open "len_na_citanie.csv"
dump

# A link is written through: the file it names gets the matrix.
paste "1 2\r3 4"
save "odkaz.csv"
open "ciel.csv"
dump

# A FIFO, a folder and a device (through a link) are no files: a save leaves
# them as they are, and an open does not read them.
save "rura.csv"
save "priecinok.csv"
save "zariadenie.csv"
open "rura.csv"
open "priecinok.csv"
open "zariadenie.csv"

# Where the system refuses, the box gives its reason.
save "len_na_citanie.csv/m.csv"
save "slucka.csv"
open "slucka.csv"
dump
