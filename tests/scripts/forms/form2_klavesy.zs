# A and B take one digit 1..9, also from the Slovak number row; X takes what
# the grid's cells take.
type Form2.Edit1 "\bé"
dump
type Form2.Edit1 "0-a "
dump
type Form2.Edit1 "š5"
type Form2.Edit2 "\b+"
type Form2.Edit3 "\b-1.5"
dump
type Form2.Edit3 ".,"
type Form2.Edit2 "\bí"
dump
